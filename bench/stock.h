// A board with a ready-made table of 100-byte records, to be searched or packed.
#pragma once

#include <string>

#include "tests/support/board.h"

namespace bench {

enum class Memos { none, some };

// Every tenth record is deleted. With memos, every third has one.
class Stock : public test::Board {
public:
    // Only the last field of the last record holds it.
    static inline const std::string rare_word = "zymurgy";

    Stock(int record_count, Memos memos);

    int record_count() const { return record_count_; }

    // Undoes a pack, and waits until the disk has the files.
    void restore() const;

    // The table's files, as a shell command names them.
    std::string files() const;

    // Both readers must find the records that are not deleted, each with its own memo.
    void require_intact() const;
    void require_packed() const;

private:
    test::Row row(int number) const;

    int record_count_;
    Memos memos_;
};

}  // namespace bench
