/*
 * Opens calls from door files written by the tests and compares the resulting door_state with the
 * lines that went in. A file is described as a map from line number to text, which text_file turns
 * into a given number of lines; the fixture writes and opens it, and the fields are read through
 * call and user. Both are views of one global state, so they show the latest open, and a test
 * closes a call before it opens the next. The rest checks the line splitter alone, a preset block
 * that needs no file, the failure codes, and files of arbitrary bytes.
 */
#include "door/runtime/door_files/text_door_file.h"

#include "tests/runtime/call_fixture.h"

namespace {

using TextDoorFile = CallTest;

const DoorState& call = door_state;
const UserRecord& user = door_state.user_record;

// Several values are longer than the fields they go to, so that the cuts show: node 1234 is kept
// as 123, rate 115200 as 11520, and the name of 31 characters as 25 in caller_name and 14 in
// caller_first_name. Only caller_whole_name keeps it all. Security 300 stays whole as text but
// wraps to 300 - 256 = 44 in the user record.
const std::map<int, std::string> door_sys_lines = {
    {1, "COM2:"},      {2, "14400"},     {4, "1234"},
    {5, "115200"},     {6, "y"},         {7, "n"},
    {8, "Y"},          {9, "N"},         {10, "Wolfeschlegelsteinhausen Hubert"},
    {11, "Bergedorf"}, {12, "555-0100"}, {13, "555-0199"},
    {14, "SECRET"},    {15, "300"},      {16, "12"},
    {17, "06/14/95"},  {19, "45"},       {20, "GR"},
    {21, "24"},        {22, "Y"},        {26, "2"},
    {27, "Zmodem"},    {28, "9"},        {38, "Y"},
    {39, "Y"},         {42, "5"},        {43, "06/01/95"},
    {44, "03:33"},     {45, "21:15"},    {50, "A regular"}};

struct LineEnds : CallTest, testing::WithParamInterface<test::BoardLineEnds> {};

TEST_P(LineEnds, DoorSysFillsEveryField) {
    const std::string text = text_file(52, door_sys_lines, GetParam().line_end);
    ASSERT_EQ(open("door.sys", text), door_ok);

    EXPECT_EQ(std::tie(call.com_port, call.baud_text, call.node_text, call.dte_rate_text),
              std::tuple(2, "14400", "123", "11520"));
    EXPECT_EQ(
        std::tie(call.screen_display, call.printer_on, call.page_bell_on, call.caller_alarm_on),
        std::tuple(true, false, true, false));
    EXPECT_EQ(std::tie(call.caller_name, call.caller_first_name, user.city, user.password),
              std::tuple("Wolfeschlegelsteinhausen ", "Wolfeschlegels", "Bergedorf", "SECRET"));
    EXPECT_EQ(call.caller_whole_name, "Wolfeschlegelsteinhausen Hubert");
    EXPECT_EQ(std::tie(user.home_phone, user.data_phone, user.last_date, user.last_time),
              std::tuple("555-0100", "555-0199", "950614", "21:15"));
    EXPECT_EQ(std::tie(call.security_text, user.security, user.times_on, call.page_length),
              std::tuple("300", 300 - 256, 12, 24));
    EXPECT_EQ(std::tie(call.default_protocol, user.protocol, user.expert, user.comment),
              std::tuple("Zmodem", "Z", "Y", "A regular"));
    EXPECT_EQ(std::tie(call.user_record_no, call.uploads_text, call.last_scan_date),
              std::tuple(2, "9", "06/01/95"));
    EXPECT_EQ(std::tie(call.logon_minutes_left, call.credit_minutes_out, call.logon_time_text),
              std::tuple(45, 5, "12:00"));
    EXPECT_TRUE(call.caller_ansi && call.ansi_in_ng && call.ansi_output && call.error_correcting);
    EXPECT_FALSE(call.local_mode);

    // Closing must leave this file as it was, byte for byte, including the line ends of the board
    // that wrote it.
    door_close();
    EXPECT_EQ(scratch.read("door.sys"), text);
}

INSTANTIATE_TEST_SUITE_P(TextDoorFile, LineEnds, testing::ValuesIn(test::board_line_ends),
                         [](const auto& ends) { return ends.param.name; });

// Each line ends at its own LF, and the CRs and 1Ahs just before it are part of that end. Any other
// 1Ah ends the text, as it does in DOS.
TEST(SplitDoorFile, EachLineEndsAtItsOwnEnd) {
    using Lines = std::vector<std::string_view>;
    // A text that ends with a line end has one more, empty line after it. A last line without LF
    // still loses its CR, while a CR in the middle of a line is kept.
    const std::pair<std::string_view, Lines> cases[] = {
        {"one\ntwo\r\nthree\n", {"one", "two", "three", ""}},
        {"one\r\ntwo\nthree\r\n", {"one", "two", "three", ""}},
        {"ctrl-z\x1a\r\ncr cr\r\r\nboth\r\x1a\r\nctrl-z lf\x1a\n",
         {"ctrl-z", "cr cr", "both", "ctrl-z lf", ""}},
        {"last\r\nwithout end", {"last", "without end"}},
        {"last\nwithout lf\r", {"last", "without lf"}},
        {"lone\rcr\r\n", {"lone\rcr", ""}},
        {"ends\r\nat the\x1a mark\r\nlast", {"ends", "at the"}},
        {"\x1a\r\n\x1a", {"", ""}},
    };
    for (const auto& [text, lines] : cases) EXPECT_EQ(split_door_file(text), lines) << text;
}

TEST_F(TextDoorFile, ShortLocalDoorSysLeavesTheRestEmptyAndIgnoresThePortOption) {
    auto lines = door_sys_lines;
    lines[1] = "COM0:";
    lines[11] = "Two\rlines";
    lines[19] = "44640";
    lines[20] = "7E";
    const std::string after_the_end = "\x1A" + text_file(21, {{7, "Y"}});
    for (const int line_count : {31, 35}) {
        const test::LineEnds& ends = test::board_line_ends.back().line_end;
        ASSERT_EQ(
            open("DOOR.SYS", text_file(line_count, lines, ends) + after_the_end, "PORT:nonsense"),
            door_ok);
        EXPECT_EQ(call.baud_text, "Local");
        EXPECT_TRUE(call.local_mode);
        EXPECT_EQ(user.city, "Two\rlines");
        EXPECT_EQ(call.logon_minutes_left, 44640);
        EXPECT_EQ(call.uploads_text, "9");
        EXPECT_FALSE(call.error_correcting || call.caller_ansi || call.ansi_output);
        EXPECT_EQ(std::pair(call.credit_minutes_out, call.last_scan_date), std::pair(0, ""s));
        EXPECT_EQ(caller_received(), "");
        door_close();
    }
}

TEST_F(TextDoorFile, Callinfo) {
    door_state.pcb_users_used = true;
    std::map<int, std::string> lines = {
        {1, "ANN LEE"},   {2, "4"},      {3, "Omaha"}, {4, "50"},        {5, "25"},
        {6, "COLOR"},     {7, "PW"},     {8, "14"},    {17, "555-0123"}, {20, "Ymodem"},
        {21, "05/05/95"}, {22, "8"},     {23, "40"},   {25, "3"},        {29, "REMOTE"},
        {30, "COM3"},     {32, "57600"}, {34, "Y"},    {37, "6"}};
    // The open has to succeed although a users file is asked for and the option names none.
    ASSERT_EQ(open("CALLINFO.BBS", text_file(38, lines), "no such users file"), door_ok);

    EXPECT_EQ(std::tie(call.caller_name, call.caller_first_name, user.city, user.home_phone),
              std::tuple("ANN LEE", "ANN", "Omaha", "555-0123"));
    EXPECT_EQ(call.caller_whole_name, "ANN LEE");
    EXPECT_EQ(std::tie(call.com_port, call.baud_text, call.dte_rate_text, call.node_text),
              std::tuple(3, "19200", "57600", "6"));
    EXPECT_EQ(std::tie(user.security, call.logon_minutes_left, user.times_on, call.page_length),
              std::tuple(50, 25, 8, 40));
    EXPECT_EQ(
        std::tie(call.default_protocol, call.last_scan_date, call.uploads_text, user.password),
        std::tuple("Ymodem", "05/05/95", "3", "PW"));
    EXPECT_TRUE(call.caller_ansi && call.error_correcting && !call.local_mode);
    door_close();

    lines[6] = "MONO";
    lines[29] = "LOCAL";
    ASSERT_EQ(open("CALLINFO.BBS", text_file(38, lines)), door_ok);
    EXPECT_TRUE(call.local_mode && !call.caller_ansi && call.com_port == 3);
    door_close();

    lines[2] = "5";
    lines[29] = "REMOTE";
    ASSERT_EQ(open("CALLINFO.BBS", text_file(38, lines)), door_ok);
    EXPECT_TRUE(call.local_mode && call.com_port == 3);
}

TEST_F(TextDoorFile, DorinfoTakesItsNodeFromItsName) {
    std::map<int, std::string> lines = {{1, "The Board"}, {4, "COM1"},  {5, "19200 BAUD,N,8,1"},
                                        {7, "MARY JO"},   {8, "SMITH"}, {9, "Reno"},
                                        {11, "20"},       {12, "15"}};
    for (const int graphics : {0, 1, 2, 3}) {
        lines[10] = std::to_string(graphics);
        ASSERT_EQ(open("dorinfo4.def", text_file(12, lines)), door_ok);
        // Code 1 sets ansi_in_ng alone, 2 sets caller_ansi alone and 3 sets both; ansi_output
        // follows for any code but 0.
        EXPECT_EQ(std::tie(call.ansi_in_ng, call.caller_ansi, call.ansi_output),
                  std::tuple(graphics % 2 == 1, graphics >= 2, graphics != 0));
        door_close();
    }
    EXPECT_EQ(std::tie(call.bbs_name, call.node_text, call.com_port, call.baud_text),
              std::tuple("The Board", "4", 1, "19200"));
    EXPECT_EQ(std::tie(call.caller_name, call.caller_first_name, user.city, call.security_text),
              std::tuple("MARY JO SMITH", "MARY JO", "Reno", "20"));
    EXPECT_EQ(call.caller_whole_name, "MARY JO SMITH");
    EXPECT_EQ(call.logon_minutes_left, 15);

    lines[8] = "";
    ASSERT_EQ(open("DORINFO.DEF", text_file(12, lines)), door_ok);
    // The node is whatever character follows DORINFO in the name, here the dot. An empty last name
    // leaves the joining blank in caller_name, but not in caller_whole_name.
    EXPECT_EQ(std::tie(call.node_text, call.caller_name, call.caller_whole_name),
              std::tuple(".", "MARY JO ", "MARY JO"));
}

TEST_F(TextDoorFile, GenericSysNamesNoCallerAndMayLackItsLastLineEnd) {
    ASSERT_EQ(open("GENERIC.SYS", "x\r\nCOM4:\r\n33\r"), door_ok);
    EXPECT_EQ(std::tie(call.com_port, call.logon_minutes_left, call.caller_name, call.page_length),
              std::tuple(4, 33, "", 23));
    EXPECT_TRUE(call.doorfile_generic);
}

TEST_F(TextDoorFile, PresetBlockNeedsNoFile) {
    ASSERT_EQ(door_open(preset_door_block{'0', 45}, ""), door_ok);
    EXPECT_EQ(std::tie(call.com_port, call.baud_text, call.logon_minutes_left),
              std::tuple(0, "Local", 45));
    EXPECT_TRUE(call.local_mode && call.screen_display && !call.doorfile_generic);
}

TEST_F(TextDoorFile, FailuresGiveTheirCodesAndHookNothing) {
    const pc::InterruptHandler timer = pc::get_int_vector(pc::timer_vector);
    std::string path = "c:\\bbs\\exitinfo.bbs";
    // The type is judged by the name before the file is looked for, so this is not reported as
    // missing. The path is put into upper case in place, even when the open fails.
    EXPECT_EQ(door_open(path, ""), door_type_unrecognised);
    EXPECT_EQ(path, "C:\\BBS\\EXITINFO.BBS");

    path = scratch.path("DOOR.SYS");
    // This has to come before the first open below, which creates the file.
    EXPECT_EQ(door_open(path, ""), door_file_missing);
    EXPECT_EQ(open("DOOR.SYS", ""), door_file_unreadable);
    EXPECT_EQ(open("DOOR.SYS", std::string(70'000, 'x')), no_memory);
    EXPECT_EQ(pc::get_int_vector(pc::timer_vector), timer);
    EXPECT_EQ(caller_received(), "");
}

struct DoorFileName : CallTest, testing::WithParamInterface<const char*> {};

TEST_P(DoorFileName, AnyBytesOfAnyLengthDoNoHarm) {
    for (std::size_t length = 1; length < 150; ++length) {
        std::string bytes;
        // The first byte is a line feed at all lengths, since the product is 0 there; later bytes
        // wrap modulo 256. Offset 114 is where the colon of a PCBOARD.SYS event time stands (22:00
        // begins at 112), so the odd lengths above 114 get past that point with garbage for
        // digits.
        for (std::size_t at = 0; at < length; ++at)
            bytes += static_cast<char>(at * length * 37 + 10);
        if (length % 2 == 1 && length > 114) bytes[114] = ':';

        const std::string name = std::to_string(length) + GetParam();
        const door_open_result result = open(name, bytes);
        EXPECT_THAT(result, testing::AnyOf(door_ok, door_file_unreadable));
        if (result != door_ok) continue;
        door_inkey();
        door_close();
        EXPECT_EQ(scratch.read(name).size(), length);
    }
}

INSTANTIATE_TEST_SUITE_P(DoorFiles, DoorFileName,
                         testing::Values("DOOR.SYS", "CALLINFO.BBS", "DORINFO1.DEF", "GENERIC.SYS",
                                         "PCBOARD.SYS"));

}  // namespace
