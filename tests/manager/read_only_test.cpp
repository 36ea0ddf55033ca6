// Tables that another program has encrypted or is in the middle of changing: they are shown and
// searched, and every write is refused with the kit's reason.

#include "tests/manager/driver/zornal.h"

namespace test {
namespace {

using namespace std::string_literals;

class ReadOnly : public ManagerTest {
protected:
    ReadOnly() { given({{"NAME"}, {"NOTES", 'M'}}, {{"Ada", "first"}, {"Alan", "second"}}, {2}); }

    void set_header_byte(std::size_t offset) {
        directory.write("T.DBF", directory.read("T.DBF").replace(offset, 1, "\1"));
    }

    static constexpr std::size_t transaction = 14, encryption = 15;
    const std::string encrypted = "\n*** ERROR - Table is encrypted, so it can only be read ***";
    const std::string in_transaction =
        "\n*** ERROR - Table is in mid-transaction, so it can only be read ***";
};

TEST_F(ReadOnly, AnEncryptedTableIsShownAndSearchedButNeverChanged) {
    set_header_byte(encryption);
    const std::string before = files();
    Zornal& zornal = start().sees("T.DBF was opened successfully.").sees("This File IS ENCRYPTED!");
    zornal.type(" b").sees("RECORD VIEW");

    for (const std::string& command : {"d"s, "u"s, "1\rEve\r"s, "2\rnew" + key::escape}) {
        zornal.type(command).sees(encrypted).sees("*** Press Any Key to Continue ***");
        zornal.type(" ").sees("[Q]uit :");
    }
    zornal.type("salan\r\r").sees("#2 of 2  FILE:T.DBF   Type:dB3 <DELETED> <SEARCH>").type("q");
    EXPECT_EQ(zornal.quit(), 0);
    EXPECT_EQ(files(), before);
    EXPECT_EQ(stored(), (Rows{{"Ada", "first"}}));
}

// A record that cannot be written ends the run, as it does on a full disk; so does the pack.
TEST_F(ReadOnly, AddingReEnteringAndPackingEndTheRunWithTheRefusal) {
    set_header_byte(transaction);
    const std::string before = files();
    const std::string commands[] = {"aEve\rnew" + key::escape, "eyEve\rnew" + key::escape, "cy"};
    for (const std::string& command : commands) {
        Zornal& zornal = view_record().type(command).sees(in_transaction);
        EXPECT_EQ(zornal.finish(), 256 - 229) << command;  // the low byte of the kit's status
        EXPECT_EQ(files(), before);
    }
}

}  // namespace
}  // namespace test
