// What the kit's tests share: a directory to work in, and a table of names with notes.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

#include "dbase/memo.h"
#include "tests/support/scratch.h"
#include "tests/support/tables.h"

namespace test {

using namespace dbase;

inline constexpr open_mode node_mode = open_dbase3 | open_unbuffered | open_shared | open_auto_lock;
inline constexpr open_mode memo_mode = open_dbase3 | open_shared;

inline const std::vector<Field> notes_fields = {{"NAME", 'C', 20}, {"NOTE", 'M', 10}};
inline constexpr field_number name_field = 0;
inline constexpr field_number note_field = 1;
inline constexpr std::size_t notes_header_length = 97;
inline constexpr std::size_t notes_record_length = 31;

// Gives the status back, and clears it.
kit_status cleared(kit_status status);

// Runs the work in a process of its own, which exits with what the work gives.
pid_t start_process(const std::function<int()>& work);
int wait_for_process(pid_t process);  // -1 after a signal

class Kit : public testing::Test {
protected:
    Kit();
    ~Kit() override;

    // All about NOTES.DBF and NOTES.DBT, and the handles below.
    void write_notes(const Rows& rows, const std::vector<int>& deleted = {});
    void open_notes();
    kit_status add_note(const std::string& name, const std::string& note);

    // Of the record in the buffer; a note that cannot be read is "?".
    std::string field(field_number number) const;
    std::string note() const;

    std::string name_of(record_number record) const;
    record_number size() const;
    Rows read_notes() const;  // the deleted ones too

    void patch(std::string_view file, std::size_t offset, std::string_view bytes) const;
    void resize(std::string_view file, std::size_t size) const;

    Scratch scratch;
    table_handle table = table_handle::none;
    memo_handle memos = memo_handle::none;
};

}  // namespace test
