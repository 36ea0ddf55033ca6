// Inside the kit: the open tables and memo files, by handle.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "dbase/memo_file.h"
#include "dbase/operation.h"
#include "dbase/table_file.h"

namespace dbase {

// So few files are open that looking through them all is the quickest way to find one.
template <typename Handle, typename File>
class HandleList {
public:
    File* find(Handle handle) const {
        for (const auto& [known, file] : entries_) {
            if (known == handle) return file.get();
        }
        return nullptr;
    }

    // Does the work on the file behind the handle.
    kit_status with(Handle handle, auto work) const {
        File* file = find(handle);
        return file ? work(*file) : error_bad_handle;
    }

    void for_each(auto work) const {
        for (const auto& [handle, file] : entries_) work(*file);
    }

    Handle add(std::unique_ptr<File> file) {
        return entries_.emplace_back(Handle{++last_handle_}, std::move(file)).first;
    }

    void remove(Handle handle) {
        std::erase_if(entries_, [handle](const auto& entry) { return entry.first == handle; });
    }

    void clear() { entries_.clear(); }
    std::size_t size() const { return entries_.size(); }

private:
    std::vector<std::pair<Handle, std::unique_ptr<File>>> entries_;
    std::uint32_t last_handle_ = 0;
};

struct OpenFiles {
    HandleList<table_handle, TableFile> tables;
    HandleList<memo_handle, MemoFile> memos;
    int limit = 0;  // of both together; 0 before `init`
};

extern OpenFiles open_files;

// Whether one more file may be opened.
kit_status check_room();

// Puts a table on the disk, after every memo that its records may refer to.
kit_status commit_table(TableFile& table);

// An operation on an open table or memo file.
kit_status operation(table_handle table, auto work) {
    return operation([&] { return open_files.tables.with(table, work); });
}

kit_status operation(memo_handle memos, auto work) {
    return operation([&] { return open_files.memos.with(memos, work); });
}

}  // namespace dbase
