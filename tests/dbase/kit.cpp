/*
 * Gives the tests a fresh directory, a started kit and short ways to write, read and damage one
 * table with its memo file. The constructor enters the directory before it starts the kit, so
 * plain names such as NOTES.DBF are found there; open_notes() must come before the calls that use
 * the handles. Reading goes through the kit's record buffer: name_of() fills it, and field() and
 * note() read from it.
 */
#include "kit.h"

#include <sys/wait.h>
#include <unistd.h>

#include "platform/dos/path.h"
#include "platform/dos/text.h"

namespace test {

kit_status cleared(kit_status status) {
    dset_status(status_ok);
    return status;
}

pid_t start_process(const std::function<int()>& work) {
    const pid_t process = fork();
    // _exit skips the exit handlers and buffered output that the child has inherited from the test
    // runner.
    if (process == 0) _exit(work());
    return process;
}

int wait_for_process(pid_t process) {
    int status = 0;
    waitpid(process, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

Kit::Kit() {
    dos::change_directory(scratch.path().string());
    cleared(status_ok);
    init(20, 0);
}

Kit::~Kit() {
    // This body runs before the scratch member is destroyed, so the kit is shut down and the
    // directory left while it still exists.
    dexit();
    dos::change_directory("/");
}

void Kit::write_notes(const Rows& rows, const std::vector<int>& deleted) {
    write_table(scratch.path("NOTES.DBF"), notes_fields, rows, deleted);
}

void Kit::open_notes() {
    EXPECT_EQ(dopen(table, "NOTES.DBF", node_mode), status_ok);
    EXPECT_EQ(topen(memos, "NOTES.DBT", memo_mode), status_ok);
}

kit_status Kit::add_note(const std::string& name, const std::string& note) {
    block_number block = 0;
    record_number record = 0;
    // The memo goes first, because the record has to store the block number that trput gives out.
    trput(memos, block, note, no_soft_lines);
    dfput(table, name_field, name);
    dfput(table, note_field, std::to_string(block));
    return drput(table, record, put_mode::append);
}

std::string Kit::field(field_number number) const {
    std::string value;
    EXPECT_EQ(dfget(table, number, value), status_ok);
    return std::string(dos::trim_right(value));
}

std::string Kit::note() const {
    const std::string block = field(note_field);
    if (block.empty()) return "";
    std::string text = "?";
    cleared(trget(memos, dos::text_to_long(block), text, memo_read_mode::as_stored));
    return text;
}

std::string Kit::name_of(record_number record) const {
    // Warnings rank above status_ok, so a deleted record passes here and read_notes() can list it.
    EXPECT_GE(drget(table, record), status_ok);
    return field(name_field);
}

record_number Kit::size() const {
    record_number count = -1;
    EXPECT_EQ(dsize(table, count), status_ok);
    return count;
}

Rows Kit::read_notes() const {
    Rows rows;
    for (record_number record = 1, count = size(); record <= count; ++record) {
        rows.push_back({name_of(record), note()});
    }
    return rows;
}

void Kit::patch(std::string_view file, std::size_t offset, std::string_view bytes) const {
    scratch.write(file, scratch.read(file).replace(offset, bytes.size(), bytes));
}

void Kit::resize(std::string_view file, std::size_t size) const {
    std::filesystem::resize_file(scratch.path(file), size);
}

}  // namespace test
