/*
 * Builds a DBF table in memory, with a DBT file beside it if it has memo fields, and writes each
 * in one go. The header announces lengths that the records must match exactly, so padded() brings
 * every value to its field's size. Reading goes another way: a Python script parses the table and
 * prints it as hex, which read_table decodes.
 */
#include "tests/support/tables.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <sstream>

#include "tests/support/program.h"
#include "tests/support/scratch.h"

namespace test {
namespace {

constexpr std::size_t entry_size = 32;  // of the header, and of each field's descriptor
constexpr std::size_t block_size = 512;

std::string padded(std::string text, std::size_t size, char filler) {
    // Also cuts a text that is too long.
    text.resize(size, filler);
    return text;
}

std::string little_endian(std::size_t value, int size) {
    std::string bytes;
    // Low byte first: 300 in two bytes is 2C 01. Higher bytes that do not fit are dropped.
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
    return bytes;
}

std::string header(const std::vector<Field>& fields, std::size_t count, bool has_memo) {
    std::string descriptors;
    // The 1 is for the deletion mark before each record. Fields of 10 and 5 give records of 16
    // bytes and a header of 32 + 2 * 32 + 1 = 97.
    std::size_t record_length = 1;
    for (const Field& field : fields) {
        descriptors += padded(padded(field.name, 11, '\0') + field.type + std::string(4, '\0') +
                                  little_endian(field.length, 1) + little_endian(field.decimals, 1),
                              entry_size, '\0');
        record_length += field.length;
    }
    const std::string version_and_date{has_memo ? '\x83' : '\x03', 95, 6, 15};
    return padded(version_and_date + little_endian(count, 4) +
                      little_endian(entry_size + descriptors.size() + 1, 2) +
                      little_endian(record_length, 2),
                  entry_size, '\0') +
           descriptors + '\r';
}

// Gives the memo's block number.
std::string append_memo(std::string& memos, const std::string& text) {
    // memos is a whole number of blocks between calls, and block 0 is its header, so the first
    // memo gets block 1.
    const std::size_t block = memos.size() / block_size;
    memos += text + "\x1A\x1A";
    // Rounds up to whole blocks: a first memo of 600 characters makes 512 + 602 = 1114 bytes,
    // hence 3 blocks. That 3, the next free block, then goes into the header.
    memos.resize((memos.size() + block_size - 1) / block_size * block_size);
    memos.replace(0, 4, little_endian(memos.size() / block_size, 4));
    return std::to_string(block);
}

std::string from_hex(const std::string& digits) {
    std::string bytes;
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        // stoi throws if a pair does not start with a hex digit.
        bytes += static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16));
    }
    return bytes;
}

}  // namespace

void write_table(const std::filesystem::path& path, const std::vector<Field>& fields,
                 const Rows& rows, const std::vector<int>& deleted) {
    const bool has_memo = std::ranges::count(fields, 'M', &Field::type) > 0;
    std::string table = header(fields, rows.size(), has_memo);
    std::string memos = padded(little_endian(1, 4), block_size, '\0');

    const std::set marked(deleted.begin(), deleted.end());
    int number = 0;
    for (const Row& row : rows) {
        // Record numbers in deleted count from 1.
        table += marked.contains(++number) ? '*' : ' ';
        for (std::size_t i = 0; i < fields.size(); ++i) {
            // A row may be shorter than the field list; the rest is blank.
            std::string value = i < row.size() ? row[i] : "";
            // The record holds only the block number; an empty memo takes no block.
            if (fields[i].type == 'M' && !value.empty()) value = append_memo(memos, value);
            table += padded(value, fields[i].length, ' ');
        }
    }
    write_file(path, table + '\x1A');
    if (has_memo) write_file(std::filesystem::path(path).replace_extension(".DBT"), memos);
}

Rows read_table(const std::filesystem::path& path, Records which) {
    // Each line is a record with commas between its values. Hex keeps commas and line ends within
    // the data from splitting them.
    std::istringstream lines(
        output_of({"/usr/bin/python3", SOURCE_DIR "/tests/support/read_table.py", path,
                   which == Records::active ? "records" : "deleted"}));
    Rows rows;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream values(line);
        Row& row = rows.emplace_back();
        for (std::string value; std::getline(values, value, ',');) row.push_back(from_hex(value));
    }
    return rows;
}

}  // namespace test
