/*
 * Builds door files and users files in a scratch directory, opens the door on them and checks the
 * state read from them. Tests then change the time, the credit or the user record, close the door
 * and compare the files with expected bytes made by the same builders, so a stray change anywhere
 * in them shows. Changes to the user record reach the disk through pcb_writeback_field, which
 * marks a field by its address, and are written when the door closes.
 */
#include "door/runtime/call_time.h"
#include "door/runtime/door_files/pcboard_users.h"
#include "platform/dos/file.h"
#include "platform/dos/path.h"
#include "tests/runtime/call_fixture.h"

namespace {

// Both names refer to the global state, so they follow each new open; call is a read-only view,
// while user lets a test change the record.
const DoorState& call = door_state;
UserRecord& user = door_state.user_record;

// Seconds in the Microsoft Binary Format.
const std::string mbf_5400 = "\x00\xC0\x28\x8D"s;
// The same digits as 5400 with the last byte, the exponent, three higher: 5400 * 8 = 43200.
const std::string mbf_43200 = "\x00\xC0\x28\x90"s;
// One second short of two minutes, to show that minutes are rounded down.
const std::string mbf_119 = "\x00\x00\x6E\x87"s;

// Starts from 128 blanks and puts each field at its byte offset. The changes go in last, so they
// replace a default at the same offset.
std::string old_pcboard_sys(const Fields& changes = {}) {
    const Fields fields = {{0, "-1-1 0 0"}, {10, "2400"},  {14, "JANE Q DOE JR"}, {41, "JANE"},
                           {56, "-1"},      {70, word(2)}, {76, mbf_5400},        {84, "11:40"},
                           {119, word(4)},  {125, "Y"}};
    return patched(patched(std::string(128, ' '), fields), changes);
}

class Pcboard : public CallTest {
protected:
    // The users file and the flag have to be in place before the open, which reads the record and
    // takes the last argument as the path of the users file.
    door_open_result open_with_users(const std::string& door_file, const std::string& users) {
        scratch.write("USERS", users);
        door_state.pcb_users_used = true;
        return open("PCBOARD.SYS", door_file, scratch.path("USERS"));
    }

    // Ends the call first: the file is written at the close and cannot be opened by others until
    // then.
    std::string written_back() {
        door_close();
        return scratch.read("PCBOARD.SYS");
    }
};

TEST_F(Pcboard, CurrentLayoutIsReadHeldAndWrittenBackWithTheMinutesLeft) {
    start_pcboard_call({{78, word(6)}});
    EXPECT_EQ(std::tie(call.caller_name, call.caller_whole_name, call.caller_first_name),
              std::tuple("JOHN DOE ", "JOHN DOE", "JOHN"));
    EXPECT_EQ(call.user_record_no, 2);
    EXPECT_EQ(std::tie(call.com_port, call.baud_text, call.dte_rate_text, call.node_text),
              std::tuple(1, "9600", "38400", "7"));
    EXPECT_EQ(std::tie(call.logon_minutes_left, call.prior_minutes_used, call.logon_time_text),
              std::tuple(30, 20, "11:40"));
    EXPECT_TRUE(call.screen_display && call.error_correcting && call.caller_ansi);
    EXPECT_FALSE(call.printer_on || call.ansi_in_ng || call.pcb_old_layout);
    // The door holds the file open during the call, so a second open fails; after the close it
    // works again.
    EXPECT_FALSE(dos::File(scratch.path("PCBOARD.SYS")));
    // Without a users file there is no level to show and no record to write.
    EXPECT_THAT(screen_row(25),
                testing::AllOf(HasSubstr("ALT-H=HELP"), testing::Not(HasSubstr("Sec="))));
    // A result of 1 means the field was refused, 0 that it was marked.
    EXPECT_EQ(pcb_writeback_field(&user.city), 1);

    // The call began at 12:00 with 30 minutes left, so at 12:04 the word at 109 becomes 26. The 3
    // added minutes go to the credit at 78, 6 + 3 = 9, and are not counted in the 26.
    set_wall_clock({1995, 6, 15, 12, 4, 0});
    door_inkey();
    adjust_time_allowed(3);
    EXPECT_EQ(written_back(), pcboard_sys({{78, word(9)}, {109, word(26)}}));
    EXPECT_TRUE(dos::File(scratch.path("PCBOARD.SYS")));
}

TEST_F(Pcboard, LongFileHasTheAnsiFlagAndEndsWithItsNode) {
    // Past the first 128 bytes comes the ANSI flag, here 1, and the last two bytes of the file
    // give the node, here 300.
    ASSERT_EQ(open("PCBOARD.SYS", pcboard_sys({{11, "7"}}) + "\1 and more" + word(300)), door_ok);
    EXPECT_EQ(call.node_text, "300");
    EXPECT_TRUE(call.ansi_in_ng && call.ansi_output && !call.caller_ansi);
    door_close();

    // A node above 255 does not fit the byte at 111; FFh there sends the door to the word at 126.
    start_pcboard_call({{111, "\xFF"}, {126, word(1000)}});
    EXPECT_EQ(call.node_text, "1000");
}

TEST_F(Pcboard, OldLayoutCountsItsMinutesFromTheLogonAtTheBoard) {
    ASSERT_EQ(open("PCBOARD.SYS", old_pcboard_sys()), door_ok);
    EXPECT_EQ(std::tie(call.caller_name, call.caller_first_name, call.baud_text, call.com_port),
              std::tuple("JANE Q DOE", "JANE", "2400", 1));
    EXPECT_EQ(call.caller_whole_name, "JANE Q DOE JR");  // the screens show three words of it
    EXPECT_TRUE(call.pcb_old_layout && call.printer_on && call.caller_ansi &&
                call.error_correcting);
    // 5400 seconds allow 90 minutes, and 20 of them have passed between the logon at 11:40 and the
    // clock's 12:00.
    EXPECT_EQ(minutes_left(), 90 - 20);
    door_inkey();
    adjust_time_allowed(-1);
    EXPECT_EQ(written_back(), old_pcboard_sys({{119, word(3)}}));

    // 43200 / 60 = 720 and 119 / 60 gives 1. The last value has a zero exponent byte, which makes
    // it 0 whatever its other bytes hold.
    for (const auto& [seconds, minutes] :
         {std::pair(mbf_43200, 720), {mbf_119, 1}, {"\xFF\xFF\x7F\x00"s, 0}}) {
        ASSERT_EQ(open("PCBOARD.SYS", old_pcboard_sys({{10, "Loca"}, {76, seconds}})), door_ok);
        EXPECT_EQ(std::tie(call.time_allowed_minutes, call.baud_text, call.com_port),
                  std::tuple(minutes, "Local", 0));
        door_close();
    }
}

TEST_F(Pcboard, ShortFileLacksItsLastFieldsAndKeepsItsLength) {
    // The cut leaves one byte of the credit word at 119 and nothing of the flag at 125. Half a
    // word must read as 0, and closing must not lengthen the file to make room for the new credit.
    const std::string short_file = old_pcboard_sys().substr(0, 120);
    ASSERT_EQ(open("PCBOARD.SYS", short_file), door_ok);
    EXPECT_EQ(call.credit_minutes_out, 0);
    EXPECT_FALSE(call.error_correcting);
    adjust_time_allowed(9);
    EXPECT_EQ(written_back(), short_file);
}

TEST_F(Pcboard, LogoffBlanksTheCallerOutAndSuchAFileIsRefused) {
    ASSERT_EQ(open("PCBOARD.SYS", pcboard_sys() + "tail"), door_ok);
    door_state.exit_reason = exit_logoff;
    const std::string blanked = written_back();
    // The 9 characters and 119 blanks cover the 128 bytes of the layout, and what follows them is
    // kept. No caller name remains, so the next open refuses the file.
    EXPECT_EQ(blanked, "-1 0 0 0 " + std::string(119, ' ') + "tail");
    EXPECT_EQ(open("PCBOARD.SYS", blanked), door_file_unreadable);
}

TEST_F(Pcboard, NoFirstNameIsRefusedAndADirectoryDecidesTheKind) {
    // The file is called DOOR.SYS, but the directory name makes the door read it as a PCBOARD.SYS.
    // The kind stays set even though the open fails on the blank first name.
    EXPECT_EQ(open("pcboard/DOOR.SYS", pcboard_sys({{25, " "}})), door_file_unreadable);
    EXPECT_TRUE(call.doorfile_pcboard);
}

TEST_F(Pcboard, FileTooLargeToHoldIsLetGo) {
    // The size passes 65,535 bytes, and the failed open must still release the file.
    EXPECT_EQ(open("PCBOARD.SYS", pcboard_sys() + std::string(70'000, ' ')), no_memory);
    EXPECT_TRUE(dos::File(scratch.path("PCBOARD.SYS")));
}

const std::string user_bytes = patched(std::string(400, ' '), {{0, "JOHN DOE"},
                                                               {25, "TULSA, OK"},
                                                               {61, "555-0199"},
                                                               {87, "95061421:15YZ"},
                                                               {107, "\xC8"},
                                                               {108, word(700)},
                                                               {110, "\x32"},
                                                               {385, "not ours"}});
const std::string sysop_bytes = patched(user_bytes, {{0, "THE BOSS"}});

TEST_F(Pcboard, UsersRecordIsReadAndOnlyMarkedFieldsGoBack) {
    // The call names record 2, so the sysop's record in front of it shows whether a read or write
    // hits the wrong place.
    ASSERT_EQ(open_with_users(pcboard_sys(), sysop_bytes + user_bytes), door_ok);
    EXPECT_EQ(std::tie(user.name, user.city, user.data_phone, user.home_phone, user.last_date),
              std::tuple("JOHN DOE", "TULSA, OK", "555-0199", " ", "950614"));
    EXPECT_EQ(std::tie(user.security, user.times_on, call.page_length, call.default_protocol),
              std::tuple(200, 700, 50, "Z"));
    EXPECT_THAT(screen_row(25), StartsWith("06/15/95  Sec=200 "));

    user.city = "RENO";
    user.security = 9;
    user.uploads = 513;
    user.message_pointers[38] = {'l', 'a', 's', 't'};
    // Changed but not marked, so the password must be missing from the written file.
    user.password = "UNMARKED";
    const void* const marked[] = {&user.city, &user.security, &user.uploads,
                                  &user.message_pointers[38]};
    for (const void* field : marked) EXPECT_EQ(pcb_writeback_field(field), 0);
    EXPECT_EQ(pcb_writeback_field(&call.caller_name), 1);

    // Any byte of the message pointers names the four from there, but none beyond them.
    user.message_pointers[2] = {'a', 'b', 'c', 'd'};
    user.message_pointers[3] = {'e', 'f', 'g', 'h'};
    user.message_pointers[38][3] = 'T';
    // The address is byte 1 of entry 2, so the four bytes from there are "bcd" and the "e" of
    // entry 3; they land at offset 238. From the last byte of entry 38, at offset 384, just that
    // one byte is written, and "not ours" at 385 survives.
    EXPECT_EQ(pcb_writeback_field(&user.message_pointers[2][1]), 0);
    EXPECT_EQ(pcb_writeback_field(&user.message_pointers[38][3]), 0);
    EXPECT_EQ(pcb_writeback_field(&user.message_pointers[38][3] + 1), 1);
    door_close();
    EXPECT_EQ(scratch.read("USERS"), sysop_bytes + patched(user_bytes, {{25, "RENO     "},
                                                                        {107, "\x09"},
                                                                        {111, word(513)},
                                                                        {238, "bcde"},
                                                                        {381, "lasT"}}));
}

TEST_F(Pcboard, SysopsRecordIsNeverWritten) {
    // Record 1 is the sysop's: its name is replaced by SYSOP, and marking a field returns 0
    // although nothing is written at the close.
    ASSERT_EQ(open_with_users(pcboard_sys({{23, word(1)}}), sysop_bytes), door_ok);
    EXPECT_EQ(user.name, "SYSOP");
    EXPECT_EQ(pcb_writeback_field(&user.name), 0);
    door_close();
    EXPECT_EQ(scratch.read("USERS"), sysop_bytes);
}

TEST_F(Pcboard, OldUsersRecordsAreShorterAndReadOnly) {
    // Old records take 256 bytes, not 400, so record 2 starts right after the question marks. The
    // date is stored as month, day and year and has to be turned round to 950614.
    const std::string record =
        patched(std::string(256, ' '), {{25, "ERIE"}, {87, "06-14-9521:15NX"}});
    ASSERT_EQ(open_with_users(old_pcboard_sys(), std::string(256, '?') + record), door_ok);
    EXPECT_EQ(std::tie(user.name, user.city, user.last_date, user.last_time),
              std::tuple("", "ERIE", "950614", "21:15"));
    EXPECT_EQ(std::tie(user.password, call.default_protocol), std::tuple(" ", "X"));
    EXPECT_THAT(screen_row(25),
                testing::AllOf(HasSubstr("ALT-H=HELP"), testing::Not(HasSubstr("Sec="))));
    EXPECT_EQ(pcb_writeback_field(&user.city), 1);
}

TEST_F(Pcboard, UsersPathIsNoPortOption) {
    // SUPPORT contains the word PORT, so a search for the option anywhere in the argument would
    // mistake this path for one.
    scratch.write("SUPPORT/USERS", sysop_bytes + user_bytes);
    ASSERT_TRUE(dos::change_directory(scratch.path().string()));
    door_state.pcb_users_used = true;
    EXPECT_EQ(open("PCBOARD.SYS", pcboard_sys(), "SUPPORT\\USERS"), door_ok);
    door_close();

    // Nor when the door file is one that is never read with a users file.
    door_state.pcb_users_used = true;
    EXPECT_EQ(open("CALLINFO.BBS", text_file(38, {{2, "3"}, {30, "COM1"}}), "SUPPORT\\USERS"),
              door_ok);
    EXPECT_FALSE(call.pcb_users_used || call.local_mode);
}

TEST_F(Pcboard, DoorSysNamesTheUsersRecordOrFailsWithItsCode) {
    const auto door_sys = [](const char* record) {
        return text_file(52, {{10, "ANN LEE"}, {21, "24"}, {26, record}, {27, "Xmodem"}});
    };
    const std::string users = scratch.path("USERS");
    door_state.pcb_users_used = true;
    // The three failures come in the order of the work: no file to open, a record number of 0, and
    // record 2 of a file that holds one.
    EXPECT_EQ(open("DOOR.SYS", door_sys("1"), users), users_open_failed);
    scratch.write("USERS", sysop_bytes);
    EXPECT_EQ(open("DOOR.SYS", door_sys("0"), users), user_record_invalid);
    EXPECT_EQ(open("DOOR.SYS", door_sys("2"), users), user_read_failed);

    scratch.write("USERS", sysop_bytes + user_bytes);
    ASSERT_EQ(open("DOOR.SYS", door_sys("2"), users), door_ok);
    // The name stays that of the door file, while the protocol and page length of the users record
    // replace its Xmodem and 24.
    EXPECT_EQ(std::tie(call.caller_name, user.name, user.city, call.default_protocol),
              std::tuple("ANN LEE", "JOHN DOE", "TULSA, OK", "Z"));
    EXPECT_EQ(std::tie(call.page_length, user.security), std::tuple(50, 200));
    door_close();
}

}  // namespace
