/*
 * Offers memo files by handle: calls on an open file find its `MemoFile` and leave the work on
 * blocks to it. Creating and opening first ask the open tables of the same name for their dialect
 * and flags, which decide whether the memo file may be written. A table therefore has to be open
 * before its memos for its kind to count.
 */
#include "dbase/memo.h"

#include <algorithm>

#include "dbase/memo_format.h"
#include "dbase/open_files.h"
#include "dbase/pack.h"
#include "dbase/replacement.h"
#include "platform/dos/path.h"
#include "platform/dos/text.h"

namespace dbase {
namespace {

// What the open tables that have the memo file's name, but for the extension, say of their kind.
table_info its_table(std::string_view memo_name) {
    const std::string stem = dos::without_extensions(dos::real_path(memo_name).value_or(""));
    table_info its;
    // Several open tables may match, so the highest dialect counts, and a flag set in one of them.
    // With no match the defaults of `table_info` stand.
    open_files.tables.for_each([&](const TableFile& table) {
        if (!dos::equal_ignoring_case(dos::without_extensions(table.file.path()), stem)) return;
        its.dialect = std::max(its.dialect, table.layout.info.dialect);
        its.transaction |= table.layout.info.transaction;
        its.encryption |= table.layout.info.encryption;
    });
    return its;
}

}  // namespace

kit_status tcreate(std::string_view name, block_number first_block) {
    return operation([&] {
        if (first_block > max_block) return error_memo_file_full;
        if (const kit_status refusal = write_refusal(its_table(name)); failed(refusal)) {
            return refusal;
        }
        // The blocks below the first are a hole in the file, since memos go at its end.
        const block_number first = std::max(first_block, 1);
        return create_file(name, encode_memo_header(first), first * block_size);
    });
}

kit_status topen(memo_handle& memos, std::string_view name, open_mode mode) {
    // Cleared before anything can fail, so a failed open does not leave the caller with an older
    // handle.
    memos = memo_handle::none;
    return operation([&] {
        if (const kit_status status = check_room(); failed(status)) return status;
        auto opened = std::make_unique<MemoFile>();
        const kit_status status = opened->open(name, mode, its_table(name));
        if (!failed(status)) memos = open_files.memos.add(std::move(opened));
        return status;
    });
}

kit_status tclose(memo_handle handle) {
    return releasing_operation([&] {
        // The commit's status is kept, but the file is removed all the same: after a failed commit
        // the handle is gone, and closing again cannot repeat it.
        const kit_status status =
            open_files.memos.with(handle, [](MemoFile& memos) { return memos.file.commit(); });
        open_files.memos.remove(handle);
        return status;
    });
}

kit_status trget(memo_handle handle, block_number block, std::string& text, memo_read_mode mode) {
    return operation(handle, [&](MemoFile& memos) {
        // Read into a text of its own, since `MemoFile::read` may leave part of a memo behind when
        // it fails.
        std::string stored;
        if (const kit_status status = memos.read(block, stored); failed(status)) return status;
        if (mode == memo_read_mode::without_soft_returns) remove_soft_returns(stored);
        text = std::move(stored);
        return status_ok;
    });
}

kit_status trput(memo_handle handle, block_number& block, std::string_view text,
                 memo_write_mode mode) {
    return operation(handle, [&](MemoFile& memos) {
        const std::string blocks = encode_memo(text, mode);
        return blocks.size() > max_memo_length ? error_memo_too_long : memos.append(block, blocks);
    });
}

// Takes a sign and the digits right after it, and drops leading zeros: -0042x gives -42 and +007
// gives 7. Both -0 and a field without digits give a plain 0.
std::string memo_block_text(std::string_view field) {
    while (field.starts_with(' ') || field.starts_with('\t')) field.remove_prefix(1);
    const bool negative = field.starts_with('-');
    if (negative || field.starts_with('+')) field.remove_prefix(1);
    std::string_view digits =
        field.substr(0, std::ranges::find_if_not(field, dos::is_digit) - field.begin());
    digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
    if (digits.empty()) return "0";
    return (negative ? "-" : "") + std::string(digits);
}

void dfree(std::string& text) {
    // `clear` may keep the memory; the swap hands it to a temporary that frees it at once.
    std::string().swap(text);
}

kit_status tpack(table_handle& table_in_use, memo_handle& memos_in_use, memo_pack_report& report) {
    report = {};
    return operation(table_in_use, [&](TableFile& table) {
        return open_files.memos.with(
            memos_in_use, [&](MemoFile& memos) { return pack_memos(table, memos, report); });
    });
}

kit_status tpack(table_handle& table, memo_handle& memos) {
    memo_pack_report report;
    return tpack(table, memos, report);
}

}  // namespace dbase
