// Attachments: sent before the records or named in them, and archived with their jobs.
#include <csignal>
#include <functional>
#include <tuple>

#include "tests/door/files.h"

namespace test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

const std::string upload_failed = "DOS SHELL failed during ZIP while Processing Uploaded files";
const std::string clear_line = "\x19";  // Ctrl-Y, before an answer typed over an offered one

// An upload that could not be archived, with the hidden note that tells the next table load of
// the node to keep it.
const Files left_upload = {{".UPLOADS", ""}, {"A.TXT", "precious"}};

// The line that ends a job's part in ATTACH/REPORT and in the job's own file, ATTACH/1 for job 1.
// For job 1 and "OK" it is "JOB #1 File Attach OK." on a new line, closed by a form feed.
std::string job_line(int job, const std::string& outcome) {
    return "\r\nJOB #" + std::to_string(job) + " File Attach " + outcome + ".\f";
}

// A record is reported as its job number in brackets.
std::string report_of(int job) {
    return "[" + std::to_string(job) + "]";
}

// Base of the upload tests: attachments on, ZIP as the packer and a report printed for each
// record. A test may change the settings or the table again, as long as it does so before the Call
// that should see them.
class Uploads : public testing::Test {
protected:
    Uploads() {
        board.write("FORMAT", "[@#002 ]");
        board.configure({{"attachments", "Y"},
                         {"packer", "Z"},
                         {"print_processing", "Y"},
                         {"report_format", "FORMAT"}});
        serve(1);
    }

    // Serves an empty table of OWNER, JOB and the given number of attachment fields. Serving it
    // again drops the earlier records and with them the names they held. JOB is one character
    // wide, so tests that check the job number in more than nine records need a wider table of
    // their own.
    void serve(std::size_t file_fields) {
        std::vector<Field> fields = {{"OWNER"}, {"JOB", 'C', 1}};
        std::vector<Link> links = {{"", "NAME"}, {"", "JOB"}};
        fields.resize(2 + file_fields, {"FILE", 'C', 12});
        // Both lists grow to the same length, since a link belongs to the field at its own
        // position.
        links.resize(2 + file_fields, {"Attachment", "FILENAM"});
        board.serve(fields, {}, links);
    }

    // Adds a record for each row of names, leaving the files for later.
    static Peer& name_files(Call& call, const Rows& records) {
        Peer& caller = call.command("A");
        for (const Row& names : records) {
            caller.answer("Upload your files now", "N\r");
            for (const std::string& name : names) caller.answer("Attachment :", name + "\r");
            caller.answer(any_key, " ");
            // QUIT gives up the record, and the question about another one is not asked, so the
            // loop must end here.
            if (names.back() == "QUIT") break;
            // The rows are compared by address, so a row that merely holds the same names as the
            // last one does not end the adding early.
            caller.answer("another record", &names == &records.back() ? "N\r" : "Y\r");
        }
        return caller;
    }

    // The number is a position in the list as it stands now. A file that a record has taken leaves
    // the list and the rest move up, so picking 1 again and again takes the files in their order.
    static Peer& pick(Peer& caller, int number) {
        return caller.answer("for this record?", std::to_string(number) + "\r")
            .answer(any_key, " ");
    }

    // The format says how to read an archive whose extension does not tell, as with SUP, which is
    // packed by whichever archiver is configured.
    Files archived(const std::string& name, const std::string& format = {}) const {
        return unpack(board.path("ATTACH/" + name), format);
    }

    Board board;
};

struct Packer {
    std::string code;
    std::string extension;

    friend void PrintTo(const Packer& packer, std::ostream* out) { *out << packer.code; }
};

class EachArchiver : public Uploads, public testing::WithParamInterface<Packer> {
protected:
    // Runs after the base constructor and replaces its packer "Z", before the test starts a door.
    EachArchiver() { board.configure({{"packer", GetParam().code}}); }

    // The record's report is packed as ZIP whatever the packer. With "Z" that is the archive of
    // the uploads too, so the report is expected among them. With "J", job 1 has two archives:
    // 1.ZIP with the report alone and 1.ARJ with the files.
    void expect_job(int job, Files uploads) const {
        const std::string number = std::to_string(job);
        const Files::value_type report = {number, report_of(job)};
        if (GetParam().extension == ".ZIP") {
            uploads.insert(report);
        } else {
            EXPECT_EQ(archived(number + ".ZIP"), Files{report});
        }
        EXPECT_EQ(archived(number + GetParam().extension), uploads);
    }

    // Runs after the test's calls have ended, so the work directory and the error log are seen in
    // their final state.
    void TearDown() override {
        EXPECT_THAT(board.list("NODE1"), IsEmpty());
        EXPECT_EQ(board.error_log(), "");
    }
};

INSTANTIATE_TEST_SUITE_P(Uploads, EachArchiver,
                         testing::Values(Packer{"Z", ".ZIP"}, Packer{"J", ".ARJ"},
                                         Packer{"L", ".LZH"}, Packer{"A", ".ARC"}),
                         testing::PrintToStringParamName());

TEST_P(EachArchiver, FilesSentFirstGetARecordEach) {
    Call call(board);
    Peer& caller = call.command("A").answer("Upload your files now", "Y\r");
    upload(caller, {{"plan.dwg", binary_content()}, {"note.txt", "hello"}});
    // The list is sorted by name, not by order of sending. 3 is past the end of a list of two and
    // is asked again; 2 then gives PLAN.DWG to the first record, which leaves NOTE.TXT as number 1
    // for the second.
    caller.expect("[  1] NOTE.TXT\r\n[  2] PLAN.DWG").answer("for this record?", "3\r");
    caller.answer("not on the list", "2\r").answer(any_key, " ");
    pick(caller, 1).expect("Thank you");
    EXPECT_EQ(call.quit(), 0);

    EXPECT_EQ(board.records(),
              (Rows{{"JOHN SMITH", "1", "PLAN.DWG"}, {"JOHN SMITH", "2", "NOTE.TXT"}}));
    expect_job(1, {{"PLAN.DWG", binary_content()}});
    // Each file was there when its record was made, so the job lines follow their own reports.
    // When files are named first, the reports come together and the job lines later.
    expect_job(2, {{"NOTE.TXT", "hello"}});
    EXPECT_EQ(board.read("ATTACH/REPORT"),
              report_of(1) + job_line(1, "OK") + report_of(2) + job_line(2, "OK"));
}

TEST_P(EachArchiver, FilesNamedFirstGoToTheirJobAndTheRestToTheSupArchive) {
    serve(2);
    Call call(board);
    Peer& caller = name_files(call, {{"a.bin", "b.txt"}});
    // Both names belong to one record, so both are listed under job 1 and end in one archive.
    caller.expect("You named 2").expect("[ 1]  A.BIN        1\r\n[ 2]  B.TXT        1");
    upload(caller, {{"a.bin", binary_content()}, {"B.TXT", "b"}, {"extra.doc", "more"}});
    caller.expect("The file EXTRA.DOC is not on").expect("kept with job 1.").expect("Thank you");
    EXPECT_EQ(call.quit(), 0);

    expect_job(1, {{"A.BIN", binary_content()}, {"B.TXT", "b"}});
    EXPECT_EQ(archived("1.SUP", GetParam().extension), (Files{{"EXTRA.DOC", "more"}}));
    // The report itself is not in ATTACH/1 any more: once it is packed, the file holds just the
    // job lines. A job whose report could not be packed keeps "[1]" in front of them.
    EXPECT_EQ(board.read("ATTACH/1"), job_line(1, "OK") + job_line(1, "OK"));
}

// The sysop unpacks a job's archive beside it, and a download of the record finds the file.
TEST_P(EachArchiver, LongNameIsOneNameInRecordArchiveAndDownload) {
    Call call(board);
    Peer& caller = call.command("A").answer("files now", "Y\r");
    upload(caller, {{"harbour-accounts-for-1994.txt", binary_content()},
                    {"harbour-accounts-for-1995.txt", "1995"}});
    // Both names shorten to HARBOUR-.TXT. The second gives up two letters of its stem for "~1", so
    // that the stem still has eight characters: HARBOU~1.
    pick(caller.expect("[  1] HARBOUR-.TXT\r\n[  2] HARBOU~1.TXT\r\n"), 1);
    pick(caller, 1).expect("Thank you");
    EXPECT_EQ(board.records(),
              (Rows{{"JOHN SMITH", "1", "HARBOUR-.TXT"}, {"JOHN SMITH", "2", "HARBOU~1.TXT"}}));
    expect_job(1, {{"HARBOUR-.TXT", binary_content()}});
    expect_job(2, {{"HARBOU~1.TXT", "1995"}});

    for (const auto& [name, content] : archived("1" + GetParam().extension)) {
        // The member "1" is the record's report, present when the packer is ZIP. It is skipped so
        // that the job's own file ATTACH/1 stays as it is.
        if (name != "1") board.write("ATTACH/" + name, content);
    }
    call.command("B").answer("]uit", "X").answer("for none?", "C").answer("Your command?", "A");
    EXPECT_EQ(download(caller), (Files{{"HARBOUR-.TXT", binary_content()}}));
    caller.answer("]uit", "Q").answer(any_key, " ");
    EXPECT_EQ(call.quit(), 0);
}

// The sysop unpacks the jobs' archives into the attachment directory, where a download looks for
// what a record names. So a name that a record of the table holds, or that directory, is taken for
// every later job, whichever way its name comes.
TEST_F(Uploads, NameThatAnyJobHoldsIsTaken) {
    const std::string long_name = "harbour-accounts-for-1994.txt";
    // Each upload is a call of its own, so a name taken earlier has to be found in the table or
    // the attachment directory, not in what one running door remembers.
    const auto send_first = [this](const std::string& name, const std::string& content) {
        Call call(board);
        upload(call.command("A").answer("files now", "Y\r"), {{name, content}});
        pick(call.caller(), 1);
        EXPECT_EQ(call.quit(), 0);
    };
    const auto unpack_job = [this](const std::string& job) {
        for (const auto& [name, content] : archived(job + ".ZIP")) {
            if (name != job) board.write("ATTACH/" + name, content);
        }
    };
    send_first(long_name, "first");
    unpack_job("1");
    send_first(long_name, "second");
    send_first(long_name, "third");  // with job 2 not yet unpacked
    // A file that no record names. It alone makes the upload of plan.dwg become PLAN~1.DWG.
    board.write("ATTACH/PLAN.DWG", "the sysop's own");
    send_first("plan.dwg", "fourth");

    Call call(board);
    Peer& caller = call.command("A").answer("files now", "N\r");
    // Typed names meet the same two tests: HARBOU~2.TXT is held by record 3 though its file is not
    // yet unpacked, and PLAN.DWG by the file in ATTACH. HARBOU~3.TXT is free in both places.
    caller.answer("Attachment :", "HARBOU~2.TXT\r").expect("That file name is taken.");
    caller.answer("Attachment :", "plan.dwg\r").expect("That file name is taken.");
    caller.answer("Attachment :", "HARBOU~3.TXT\r").answer(any_key, " ");
    upload(caller.answer("another record", "N\r"), {{"HARBOU~3.TXT", "fifth"}});
    EXPECT_EQ(call.quit(), 0);

    EXPECT_EQ(board.records(), (Rows{{"JOHN SMITH", "1", "HARBOUR-.TXT"},
                                     {"JOHN SMITH", "2", "HARBOU~1.TXT"},
                                     {"JOHN SMITH", "3", "HARBOU~2.TXT"},
                                     {"JOHN SMITH", "4", "PLAN~1.DWG"},
                                     {"JOHN SMITH", "5", "HARBOU~3.TXT"}}));
    EXPECT_EQ(archived("2.ZIP").at("HARBOU~1.TXT"), "second");
    EXPECT_EQ(archived("5.ZIP").at("HARBOU~3.TXT"), "fifth");

    // A download of each record sends its own caller's file.
    unpack_job("2");
    Call downloads(board);
    Peer& browser = downloads.command("B");
    // The jobs had the same long name from the sender. If their record names were equal, the job
    // unpacked last would replace the other's file, and both downloads would send it.
    for (const auto& [record, file, content] :
         {std::tuple{"1", "HARBOUR-.TXT", "first"}, {"2", "HARBOU~1.TXT", "second"}}) {
        browser.answer("]uit", "J" + std::string(record) + "\r");
        browser.answer("]uit", "X").answer("for none?", "C").answer("Your command?", "A");
        EXPECT_EQ(download(browser), (Files{{file, content}}));
    }
    browser.answer("]uit", "Q").answer(any_key, " ");
    EXPECT_EQ(downloads.quit(), 0);
}

TEST_F(Uploads, FilesOfOneNameInOneBatchAreKeptApart) {
    Call call(board);
    Peer& caller = call.command("A").answer("Upload your files now", "Y\r");
    // sb is given two paths that differ in their directory, and both files arrive as MINUTES.TXT
    // within one batch. The second must not overwrite the first: it becomes MINUTE~1.TXT, since
    // MINUTES~1 would be nine characters.
    upload(caller, {{"a/MINUTES.TXT", "first"}, {"b/MINUTES.TXT", "second"}}, {"sb"});
    caller.expect("[  1] MINUTES.TXT\r\n[  2] MINUTE~1.TXT");
    pick(caller, 1);
    pick(caller, 1).expect("Thank you");
    EXPECT_EQ(call.quit(), 0);

    EXPECT_EQ(board.records(),
              (Rows{{"JOHN SMITH", "1", "MINUTES.TXT"}, {"JOHN SMITH", "2", "MINUTE~1.TXT"}}));
    EXPECT_EQ(archived("1.ZIP"), (Files{{"1", report_of(1)}, {"MINUTES.TXT", "first"}}));
    EXPECT_EQ(archived("2.ZIP"), (Files{{"2", report_of(2)}, {"MINUTE~1.TXT", "second"}}));
}

// A name that the caller's profile saved goes the way of a typed one: the record keeps it only as a
// name of its own, reserved for an upload later. An upload first brings its own name.
TEST_F(Uploads, SavedNameGoesTheWayOfATypedOne) {
    const std::vector<Field> fields = {{"OWNER"}, {"JOB", 'C', 1}, {"FILE", 'C', 12}};
    // The "S" in the link marks the field as one saved in the caller's profile, which is the table
    // ORDERSS.DBF.
    board.serve(fields, {}, {{"", "NAME"}, {"", "JOB"}, {"Attachment", "FILENAM", "S"}});
    const auto save = [&](const std::string& name) {
        write_table(board.path("ORDERSS.DBF"), fields, {{"JOHN SMITH", "", name}});
    };
    save("NOTE.TXT");
    {
        Call call(board);
        upload(call.command("A").answer("files now", "Y\r"), {{"real.txt", "real"}});
        pick(call.caller(), 1).expect("Thank you");
        EXPECT_THAT(call.caller().text(), Not(HasSubstr("NOTE.TXT")));

        // The profile keeps a name for records to come, however their files come.
        call.command("I").answer("Change them now?", "Y\r");
        // The profile's own questions refuse a bad name too. The refused answer is offered again
        // for editing, which is why it has to be cleared before the new name is typed.
        call.caller()
            .answer("Attachment : [NOTE.TXT", clear_line + "A;B\r")
            .expect("cannot be used");
        call.caller()
            .expect("another name.")
            .answer("Attachment : [A;B", clear_line + "NOTE.TXT\r");
        call.caller().answer(any_key, " ").expect("answers are saved.");
        EXPECT_EQ(call.quit(), 0);
        EXPECT_EQ(board.records("ORDERSS.DBF"), (Rows{{"JOHN SMITH", "", "NOTE.TXT"}}));
    }
    {
        Call call(board);
        Peer& caller = call.command("A").answer("files now", "N\r");
        // No name is typed: the saved one fills the field, is reserved, and then is asked for in
        // the batch as job 2, since job 1 went to the file sent first.
        caller.expect("Attachment : NOTE.TXT").answer(any_key, " ").answer("another record", "N\r");
        caller.expect("You named 1").expect("[ 1]  NOTE.TXT     2");
        upload(caller, {{"NOTE.TXT", "note"}});
        EXPECT_EQ(call.quit(), 0);
    }
    // Twelve characters fit the field, but without a dot they make a stem longer than eight, so
    // the name is refused when the record is filled. The caller's answer goes into the record, and
    // the profile keeps what it had.
    save("ABCDEFGHIJKL");
    {
        Call call(board);
        Peer& caller = call.command("A").answer("files now", "N\r");
        caller.expect("Attachment : ABCDEFGHIJKL").expect("cannot be used");
        caller.answer("Attachment :", clear_line + "plan.dwg\r").answer(any_key, " ");
        upload(caller.answer("another record", "N\r"), {{"PLAN.DWG", "plan"}});
        EXPECT_EQ(call.quit(), 0);
    }

    EXPECT_EQ(board.records(), (Rows{{"JOHN SMITH", "1", "REAL.TXT"},
                                     {"JOHN SMITH", "2", "NOTE.TXT"},
                                     {"JOHN SMITH", "3", "PLAN.DWG"}}));
    EXPECT_EQ(archived("1.ZIP"), (Files{{"1", report_of(1)}, {"REAL.TXT", "real"}}));
    EXPECT_EQ(archived("2.ZIP"), (Files{{"2", report_of(2)}, {"NOTE.TXT", "note"}}));
    EXPECT_EQ(archived("3.ZIP"), (Files{{"3", report_of(3)}, {"PLAN.DWG", "plan"}}));
    EXPECT_EQ(board.records("ORDERSS.DBF"), (Rows{{"JOHN SMITH", "", "ABCDEFGHIJKL"}}));
}

// A profile table that other programs keep may hold a name wider than the field that it goes into:
// cut there, it would name no file that was reserved.
TEST_F(Uploads, SavedNameWiderThanTheFieldIsAskedAgain) {
    const std::vector<Field> fields = {{"OWNER"}, {"JOB", 'C', 1}, {"FILE", 'C', 8}};
    board.serve(fields, {}, {{"", "NAME"}, {"", "JOB"}, {"Attachment", "FILENAM", "S"}});
    std::vector<Field> wider = fields;
    wider[2].length = 12;
    // NOTES123.TXT cut to eight characters would be NOTES123, a good name by itself. So the check
    // has to be made on the saved name before it is cut, or the record would name a file the
    // caller does not have.
    write_table(board.path("ORDERSS.DBF"), wider, {{"JOHN SMITH", "", "NOTES123.TXT"}});
    Call call(board);
    Peer& caller = call.command("A").answer("files now", "N\r");
    caller.expect("Attachment : NOTES123.TXT").expect("cannot be used");
    caller.answer("Attachment :", "plan.dwg\r").answer(any_key, " ");
    upload(caller.answer("another record", "N\r"), {{"PLAN.DWG", "plan"}});
    EXPECT_EQ(call.quit(), 0);
    EXPECT_EQ(board.records(), (Rows{{"JOHN SMITH", "1", "PLAN.DWG"}}));
    EXPECT_EQ(archived("1.ZIP"), (Files{{"1", report_of(1)}, {"PLAN.DWG", "plan"}}));
}

TEST_F(Uploads, ExactNameComesBeforePartOfOne) {
    Call call(board);
    Peer& caller = name_files(call, {{"PLAN.DWG"}, {"MYPLAN.DWG"}, {"OTE.TXT"}});
    // APLAN.DWG and MYPLAN.DWG both contain PLAN.DWG and arrive ahead of it. If part of a name
    // were matched at once, job 1 would get the wrong file.
    upload(caller, {{"APLAN.DWG", "nobody's"}, {"MYPLAN.DWG", "two"}, {"PLAN.DWG", "one"}});
    // The x is no answer to this question and is passed over; c goes on. NOTE.TXT then serves for
    // OTE.TXT, because it contains that name and no file has it exactly.
    caller.answer("[C]ontinue", "xc").expect("[ 2]  (received)\r\n[ 3]  OTE.TXT");
    upload(caller, {{"NOTE.TXT", "three"}});
    EXPECT_EQ(call.quit(), 0);

    EXPECT_EQ(archived("1.ZIP"), (Files{{"1", "[1]"}, {"PLAN.DWG", "one"}}));
    EXPECT_EQ(archived("2.ZIP"), (Files{{"2", "[2]"}, {"MYPLAN.DWG", "two"}}));
    // The record says OTE.TXT, so that is the file's name from now on.
    EXPECT_EQ(archived("3.ZIP"), (Files{{"3", "[3]"}, {"OTE.TXT", "three"}}));
    // The name it resembles was met exactly by another file, so this one is nobody's and goes with
    // the first job.
    EXPECT_EQ(archived("1.SUP", ".ZIP"), (Files{{"APLAN.DWG", "nobody's"}}));
}

TEST_F(Uploads, GivingUpFailsJustTheOutstandingJobs) {
    // The round with "N" comes first because the closing checks look at what the round with "Y"
    // adds to the same directory.
    for (const std::string print_processing : {"N", "Y"}) {
        board.configure({{"print_processing", print_processing}});
        // Starts the count again, so both rounds have jobs 1 to 3.
        board.write("JOBNUM", "0");
        serve(1);  // whose records would hold the names
        Call call(board);
        Peer& caller = name_files(call, {{"A"}, {"B"}, {"C"}});
        upload(caller, {{"C", "sent"}});
        caller.answer("[C]ontinue", "q");
        EXPECT_EQ(call.quit(), 0);

        EXPECT_THAT(caller.text(), Not(HasSubstr("Thank you")));
        EXPECT_THAT(board.list("NODE1"), IsEmpty());
        if (print_processing == "N") {
            // Without printed reports there are no job files and no REPORT, just the archive of
            // the one file that came.
            EXPECT_THAT(board.list("ATTACH"), ElementsAre("3.ZIP"));
        }
    }
    // Job 3 is closed as its file arrives; jobs 1 and 2 fail later, when the caller gives up.
    // REPORT has one round of lines because the first round wrote none.
    EXPECT_EQ(board.read("ATTACH/REPORT"),
              "[1][2][3]" + job_line(3, "OK") + job_line(1, "FAILED") + job_line(2, "FAILED"));
    EXPECT_THAT(board.list("ATTACH"), ElementsAre("1", "2", "3", "3.ZIP", "REPORT"));
}

TEST_F(Uploads, AbandonedRecordDropsOnlyItsOwnNames) {
    serve(2);
    Call call(board);
    // C was reserved before its record was given up. It must not be asked for, so the batch counts
    // the two names of the first record, and job 2 leaves nothing in ATTACH or the work directory.
    Peer& caller = name_files(call, {{"A", "B"}, {"C", "QUIT"}}).expect("You named 2");
    upload(caller, {{"A", "a"}, {"B", "b"}});
    EXPECT_EQ(call.quit(), 0);
    EXPECT_EQ(archived("1.ZIP"), (Files{{"1", "[1]"}, {"A", "a"}, {"B", "b"}}));
    EXPECT_THAT(board.list("ATTACH"), ElementsAre("1", "1.ZIP", "REPORT"));
    EXPECT_THAT(board.list("NODE1"), IsEmpty());
}

TEST_F(Uploads, NamedFilesAreStillAskedForAfterAChangeToSendingFirst) {
    Call call(board);
    Peer& caller = call.command("A").answer("files now", "N\r").answer("Attachment :", "EARLY\r");
    // The second record's Y switches to sending first while EARLY is still owed to job 1. LATE
    // therefore goes to job 2, and the batch for the named file follows when the adding is over.
    caller.answer(any_key, " ").answer("another record", "Y\r").answer("files now", "Y\r");
    upload(caller, {{"LATE", "late"}});
    pick(caller, 1).expect("You named 1");
    upload(caller, {{"EARLY", "early"}});

    // The table now stays in that mode, and nothing waits.
    call.command("A").expect("No uploaded files").answer(any_key, " ");
    EXPECT_EQ(call.quit(), 0);
    EXPECT_EQ(board.records().size(), 2);
    EXPECT_EQ(archived("1.ZIP").at("EARLY"), "early");
    EXPECT_EQ(archived("2.ZIP").at("LATE"), "late");
}

TEST_F(Uploads, OnlyPlainFreeNamesAreReserved) {
    serve(2);
    Call call(board);
    Peer& caller = call.command("A").answer("files now", "N\r");
    // Refused are names with a path, drive or wildcard, those that start with a character an
    // archiver can read as a switch or a list, device names, names that do not fit eight plus
    // three characters, and those the door uses itself: "report", a bare job number, or a number
    // with an archive's extension.
    for (const std::string name :
         {"",      "..\\A",   "/tmp/a",   "C:A",          "*.*",          "A?",    ".A",
          "-A",    "@A",      "report",   "REPORT. .",    "12",           "12.",   "12.zip",
          "7.SUP", "A|B",     "A;B$(ID)", "MINUTES.TEXT", "HARBOURACCTS", "A.B.C", "A B.TXT",
          "NUL",   "con.txt", "~A"}) {
        caller.answer("Attachment :", name + "\r").expect("cannot be used");
    }
    // Digits are refused just where they would look like a job's own file, so 12.TXT is free. With
    // its trailing dot dropped, "12.TXT." is the same name again and is taken.
    caller.answer("Attachment :", "12.txt\r").answer("Attachment :", "12.TXT.\r");
    caller.expect("is taken").answer("Attachment :", "REPORT.TXT\r").expect(any_key);
    // A reservation is an empty file in the work directory under the name in upper case.
    EXPECT_EQ(files_in(board.path("NODE1")), (Files{{"12.TXT", ""}, {"REPORT.TXT", ""}}));
}

TEST_F(Uploads, HundredthNameIsRefused) {
    serve(100);
    Call call(board);
    Peer& caller = call.command("A").answer("files now", "N\r");
    // The names are sent without waiting for their questions. 99 are reserved and F100 is refused,
    // so the work directory holds 99 files while the call is still open.
    for (int number = 1; number <= 100; ++number) caller.send("F" + std::to_string(number) + "\r");
    caller.expect("F100").expect("cannot be used");
    EXPECT_EQ(board.list("NODE1").size(), 99);
}

// Each file gets a name that its record keeps whole and that every archiver keeps as it is. Kept as
// they came, these would be cut short by the field, changed inside an archive, or in a record fetch
// the reports, another job's archive or a device.
TEST_F(Uploads, SendersNameBecomesOneThatTheRecordKeepsWhole) {
    // Stems are cut to eight characters and extensions to three, and the dots before the last
    // become underscores: the stem of "9.ZIP.......X" is first "9_ZIP______" and then "9_ZIP___".
    // A result that is taken or not allowed gets a number, so "1" turns into "1~1" and "nul.txt"
    // into "NUL~1.TXT".
    const std::map<std::string, std::string> kept_names = {
        {"harbour-accounts-for-1994.txt", "HARBOUR-.TXT"},
        {"harbour-accounts-for-1995.txt", "HARBOU~1.TXT"},
        {"minutes.text", "MINUTES.TEX"},
        {"a.b.c", "A_B.C"},
        {"nul.txt", "NUL~1.TXT"},
        {"1", "1~1"},
        {"1994.zip", "1994~1.ZIP"},
        {"9.ZIP.......X", "9_ZIP___.X"},
        {"report", "REPORT~1"},
        {"PLAIN.TXT", "PLAIN.TXT"},
    };
    // JOB is two characters wide here because ten files make ten jobs, and the last is number 10.
    board.serve({{"OWNER"}, {"JOB", 'C', 2}, {"FILE", 'C', 12}}, {},
                {{"", "NAME"}, {"", "JOB"}, {"Attachment", "FILENAM"}});
    Files sent;
    // Each file contains the name it was sent under, which lets the archive tell later which kept
    // name belongs to which original.
    for (const auto& [name, kept] : kept_names) sent[name] = name;
    Call call(board);
    upload(call.command("A").answer("files now", "Y\r"), sent);
    for (std::size_t record = 0; record < sent.size(); ++record) pick(call.caller(), 1);
    EXPECT_EQ(call.quit(), 0);

    std::map<std::string, std::string> kept;
    for (const Row& record : board.records()) {
        const Files job = archived(record[1] + ".ZIP");
        const auto member = job.find(record[2]);
        // ASSERT stops the test here; the next line would otherwise read through the end iterator.
        ASSERT_NE(member, job.end()) << record[2];
        kept[member->second] = record[2];
    }
    EXPECT_EQ(kept, kept_names);
}

// Its length is what the narrowest of the record's FILENAM fields can hold.
TEST_F(Uploads, SendersNameIsCutToTheNarrowestField) {
    // FILE could hold HARBOUR-.TXT, but SHORT has eight characters. The extension with its dot
    // takes four, which leaves HARB, and "~1" takes two more from the stem: HA~1.TXT. One choice
    // of a file fills both fields.
    board.serve({{"OWNER"}, {"JOB", 'C', 1}, {"FILE", 'C', 12}, {"SHORT", 'C', 8}}, {},
                {{"", "NAME"}, {"", "JOB"}, {"Attachment", "FILENAM"}, {"Short", "FILENAM"}});
    Call call(board);
    upload(call.command("A").answer("files now", "Y\r"),
           {{"harbour-accounts-for-1994.txt", "4"}, {"harbour-accounts-for-1995.txt", "5"}});
    pick(pick(call.caller().expect("[  1] HARB.TXT\r\n[  2] HA~1.TXT"), 1), 1);
    EXPECT_EQ(call.quit(), 0);

    EXPECT_EQ(board.records(), (Rows{{"JOHN SMITH", "1", "HARB.TXT", "HARB.TXT"},
                                     {"JOHN SMITH", "2", "HA~1.TXT", "HA~1.TXT"}}));
    EXPECT_EQ(archived("2.ZIP").at("HA~1.TXT"), "5");
}

// However narrow the field, every file that arrives is kept. A numbered name makes room in its stem
// first and then in its extension; a file that no name fits goes with the job's other files.
TEST_F(Uploads, NarrowFieldLosesNoFile) {
    struct Case {
        int width;
        Files sent;
        std::vector<std::string> names;  // in the order listed
        Files kept_apart;
    };
    // In six characters harbour.txt gives HA.TXT, and so would harvest.txt. "H~1" is the shortest
    // numbered stem, which leaves room for ".TX". In five characters the extension shrinks to
    // ".T". In two, not even "H~1" fits, so the second file gets no record and keeps its own name,
    // shortened to HARVEST.TXT, in the SUP archive.
    const Files harbour_and_harvest = {{"harbour.txt", "1"}, {"harvest.txt", "2"}};
    const std::vector<Case> cases = {
        {6, harbour_and_harvest, {"HA.TXT", "H~1.TX"}, {}},
        {5,
         {{"harbour.txt", "1"}, {"hardware.txt", "2"}, {"harvest.txt", "3"}},
         {"H.TXT", "H~1.T", "H~2.T"},
         {}},
        {2, harbour_and_harvest, {"HA"}, {{"HARVEST.TXT", "2"}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.width);
        board.serve({{"OWNER"}, {"JOB", 'C', 1}, {"FILE", 'C', test.width}}, {},
                    {{"", "NAME"}, {"", "JOB"}, {"Attachment", "FILENAM"}});
        board.write("JOBNUM", "0");
        // Names are taken if ATTACH holds them, and the job numbers are checked below, so both
        // start afresh for each width.
        std::filesystem::remove_all(board.path("ATTACH"));
        Call call(board);
        upload(call.command("A").answer("files now", "Y\r"), test.sent);
        // A file for which no name fitted is not in the list, so there are just as many records to
        // make as names expected.
        for (std::size_t listed = test.names.size(); listed > 0; --listed) pick(call.caller(), 1);
        EXPECT_EQ(call.quit(), 0);

        // The files are sent, listed and picked in the order of their names, and hold their number.
        Rows records;
        for (std::size_t index = 0; index < test.names.size(); ++index) {
            const std::string job = std::to_string(index + 1);
            records.push_back({"JOHN SMITH", job, test.names[index]});
            EXPECT_EQ(archived(job + ".ZIP").at(test.names[index]), job);
        }
        EXPECT_EQ(board.records(), records);
        if (!test.kept_apart.empty()) {
            EXPECT_EQ(archived("1.SUP", ".ZIP"), test.kept_apart);
            EXPECT_THAT(call.caller().text(), HasSubstr("kept with job 1."));
        }
        EXPECT_THAT(board.list("NODE1"), IsEmpty());
    }
}

// The list holds 99 files; one more is kept with the job, not left to be cleared away, and so are
// the 99 when the call ends before any has its record.
TEST_F(Uploads, AFileBeyondTheListIsKeptWithTheJob) {
    Files sent;
    Files kept;
    for (int number = 0; number < 100; ++number) {
        // Three digits with leading zeros, so that the order of the names is that of the numbers:
        // 1000 + 7 gives "1007" and then "007".
        const std::string digits = std::to_string(1000 + number).substr(1);
        sent["a" + digits + ".txt"] = "x";
        kept["A" + digits + ".TXT"] = "x";
    }
    Call call(board);
    upload(call.command("A").answer("files now", "Y\r"), sent);
    // The message comes before the question, for the one file past the 99. The hang-up then adds
    // the listed ones to the same 1.SUP, so the archive must grow and not be replaced for all
    // hundred to be in it.
    call.caller().expect("kept with job 1.").expect("for this record?").hang_up();
    call.finish();
    EXPECT_EQ(archived("1.SUP", ".ZIP"), kept);
}

// A table in whose records something is typed, so that a record can be given up with QUIT.
void serve_with_note(Board& board) {
    board.serve({{"OWNER"}, {"JOB", 'C', 1}, {"NOTE", 'C', 10}, {"FILE", 'C', 12}}, {},
                {{"", "NAME"}, {"", "JOB"}, {"Note"}, {"Attachment", "FILENAM"}});
}

// Files sent first that no record took are kept with the job whose record was under way, however
// the add command ends: that job fails, the caller is told while the line is up, and the log says
// where they are.
TEST_F(Uploads, FilesThatNoRecordTookAreKeptHoweverTheAddEnds) {
    // One way for the add command to end after its first record. The act drives the call from the
    // second record on, exit_code is what the door must return, and line_up says whether the
    // caller can still be shown where the files went.
    struct End {
        std::string name;
        std::function<void(Call&)> act;
        int exit_code;
        bool line_up;
        std::string add_level = "1";
    };
    const std::vector<End> ends = {
        {"hang-up at the question for the file",
         [](Call& call) { call.caller().expect("for this record?").hang_up(); }, 1, false},
        {"hang-up in the record",
         [](Call& call) {
             // Picking a file does not yet make it a record's. In this end and the last two B.TXT
             // has been chosen, and it must still be kept along with C.TXT because its record was
             // never added.
             call.caller().answer("for this record?", "1\r").expect("Note").hang_up();
         },
         1, false},
        {"the sysop's end",
         [](Call& call) {
             // Waiting for the question puts the signal in the second record, after job 1 is
             // complete. The line stays up, so the caller must be told although the door exits
             // with 1.
             call.caller().expect("for this record?");
             call.signal(SIGTERM);
         },
         1, true},
        {"QUIT",
         [](Call& call) {
             call.caller().answer("for this record?", "1\r").answer("Note", "QUIT\r");
             call.caller().answer(any_key, " ").expect("kept with job 2.").answer(any_key, " ");
             call.command("Q");
         },
         0, true},
        {"a second record refused",
         [](Call& call) {
             call.caller().answer("for this record?", "1\r").expect("You have a record");
             call.caller().answer(any_key, " ").expect("kept with job 2.").answer(any_key, " ");
             call.command("Q");
         },
         0, true, "2"},
    };
    for (const End& end : ends) {
        SCOPED_TRACE(end.name);
        // Each end starts from job 1 with no archives, no log and an empty table, because the
        // checks below compare the whole of each.
        board.write("JOBNUM", "0");
        std::filesystem::remove_all(board.path("ATTACH"));
        std::filesystem::remove(board.path("ERROR.LOG"));
        board.configure({{"add_level", end.add_level}});
        serve_with_note(board);
        Call call(board);
        Peer& caller = call.command("A").answer("files now", "Y\r");
        upload(caller, {{"a.txt", "a"}, {"b.txt", "b"}, {"c.txt", binary_content()}});
        caller.answer("for this record?", "1\r").answer("Note", "first\r").answer(any_key, " ");
        end.act(call);
        EXPECT_EQ(call.finish(), end.exit_code);

        EXPECT_EQ(board.records(), (Rows{{"JOHN SMITH", "1", "first", "A.TXT"}}));
        EXPECT_EQ(archived("1.ZIP"), (Files{{"1", "[1]"}, {"A.TXT", "a"}}));
        // Job 2 was the one under way, so its SUP archive takes both files, and its line says
        // FAILED although they are kept.
        EXPECT_EQ(archived("2.SUP", ".ZIP"), (Files{{"B.TXT", "b"}, {"C.TXT", binary_content()}}));
        EXPECT_EQ(board.read("ATTACH/REPORT"), "[1]" + job_line(1, "OK") + job_line(2, "FAILED"));
        EXPECT_EQ(board.read("ATTACH/2"), job_line(2, "FAILED"));
        EXPECT_THAT(logged_tasks(board),
                    ElementsAre("Uploads that no record took are kept in ATTACH\\2.SUP"));
        EXPECT_EQ(caller.text().find("kept with job 2.") != std::string::npos, end.line_up);
        EXPECT_THAT(board.list("NODE1"), IsEmpty());
    }
}

// The empty file that keeps a name free for a later upload was never sent: it is no upload to
// keep, and the next table load clears it away as before.
TEST_F(Uploads, ANameKeptFreeForLaterIsNoUploadToKeep) {
    // EARLY is reserved by job 1 and its file never comes. LATE1 goes to job 2, and the hang-up
    // happens in job 3, which therefore keeps LATE2.
    Call call(board);
    Peer& caller = call.command("A").answer("files now", "N\r").answer("Attachment :", "EARLY\r");
    caller.answer(any_key, " ").answer("another record", "Y\r").answer("files now", "Y\r");
    upload(caller, {{"LATE1", "1"}, {"LATE2", "2"}});
    pick(caller, 1).expect("for this record?").hang_up();
    EXPECT_EQ(call.finish(), 1);

    EXPECT_EQ(archived("2.ZIP"), (Files{{"2", "[2]"}, {"LATE1", "1"}}));
    EXPECT_EQ(archived("3.SUP", ".ZIP"), (Files{{"LATE2", "2"}}));
    // The empty file is still there after the hang-up, but not in 3.SUP.
    EXPECT_THAT(board.list("NODE1"), ElementsAre("EARLY"));
    EXPECT_EQ(Call(board).quit(), 0);
    EXPECT_THAT(board.list("NODE1"), IsEmpty());
    EXPECT_THAT(board.list("ATTACH"), ElementsAre("1", "2", "2.ZIP", "3", "3.SUP", "REPORT"));
    // Clearing the reservation used no job number: the count is still 3. The length is given
    // because the text holds a zero byte, at which a plain literal would end.
    EXPECT_EQ(board.read("JOBNUM").substr(0, 2), std::string("3\0", 2));
}

// A door that is killed keeps nothing itself, so the node's next table load keeps what it left:
// in the SUP archive of a job of their own, or, when that cannot be made, apart in the work
// directory, where no caller is offered them. A download's files are the door's own, and go.
TEST_F(Uploads, TheNextTableLoadKeepsWhatAKilledDoorLeftButNotADownloadsFiles) {
    // Leaves two received files behind a door that had no chance to tidy up. The question is
    // awaited first so that the upload is complete when the signal comes.
    const auto killed_in_the_midst = [this](const Launch& launch) {
        Call call(launch);
        upload(call.command("A").answer("files now", "Y\r"), {{"a.txt", "a"}, {"b.txt", "b"}});
        call.caller().expect("for this record?");
        call.signal(SIGKILL);
        EXPECT_EQ(call.finish(), killed_by_signal + SIGKILL);
        // A superset, since the work directory may hold other files besides the two uploads.
        EXPECT_THAT(board.list("NODE1"), testing::IsSupersetOf({"A.TXT", "B.TXT"}));
    };
    killed_in_the_midst(board.door());
    EXPECT_EQ(Call(board).quit(), 0);
    // Job 1 was under way when the door was killed, so the files found by the next call get job 2.
    EXPECT_EQ(archived("2.SUP", ".ZIP"), (Files{{"A.TXT", "a"}, {"B.TXT", "b"}}));
    EXPECT_THAT(logged_tasks(board),
                ElementsAre("Uploads that an earlier call left are kept in ATTACH\\2.SUP"));
    EXPECT_THAT(board.list("NODE1"), IsEmpty());

    killed_in_the_midst(board.door());
    // PKZIP now fails, so no SUP archive can be made for the second pair and the files must go to
    // HELD instead.
    EXPECT_EQ(Call(with_script(board, "PKZIP.EXE", "exit 3")).quit(), 0);
    EXPECT_EQ(files_in(board.path("NODE1/HELD")), (Files{{"A.TXT", "a"}, {"B.TXT", "b"}}));
    EXPECT_THAT(logged_tasks(board),
                Contains("Uploads that an earlier call left are held in NODE1\\HELD"));
    Call next(board);
    upload(next.command("A").answer("files now", "Y\r"), {{"c.txt", "c"}});
    // C.TXT being number 1 shows that the held files are not taken for part of this upload.
    pick(next.caller().expect("[  1] C.TXT"), 1);
    EXPECT_EQ(next.quit(), 0);
    EXPECT_THAT(next.caller().text(), Not(HasSubstr("A.TXT")));
    EXPECT_EQ(files_in(board.path("NODE1/HELD")), (Files{{"A.TXT", "a"}, {"B.TXT", "b"}}));

    // A report downloaded in one call is cleared away by the next.
    Call downloading(board);
    downloading.command("B")
        .answer("]uit", "X")
        .answer("for none?", "C")
        .answer("Your command?", "T");
    EXPECT_THAT(download(downloading.caller()), Contains(testing::Key("REPORT.ZIP")));
    downloading.caller().answer("]uit", "Q").answer(any_key, " ");
    EXPECT_EQ(downloading.quit(), 0);
    // The report and its archive stay when the call ends. The next table load must tell them from
    // uploads: it deletes them, makes no archive and uses no job number, and it leaves HELD alone.
    EXPECT_THAT(board.list("NODE1"), ElementsAre("HELD", "REPORT.1", "REPORT.ZIP"));
    const std::string jobs = board.read("JOBNUM");
    EXPECT_EQ(Call(board).quit(), 0);
    EXPECT_THAT(board.list("NODE1"), ElementsAre("HELD"));
    EXPECT_EQ(board.read("JOBNUM"), jobs);
}

TEST_F(Uploads, JobNumbersPastThirtyOneBitsNameTheirArchivesAndLines) {
    // 2147483647 is the largest signed value of 32 bits, so the next job is the first that would
    // turn negative in such a type.
    board.write("JOBNUM", "2147483647");
    Call call(board);
    Peer& caller = name_files(call, {{"A"}, {"B"}});
    caller.expect("[ 1]  A            2147483648\r\n[ 2]  B            2147483649");
    upload(caller, {{"A", "a"}, {"B", "b"}});
    EXPECT_EQ(call.quit(), 0);

    EXPECT_EQ(archived("2147483648.ZIP").at("A"), "a");
    EXPECT_EQ(archived("2147483649.ZIP").at("B"), "b");
    EXPECT_THAT(board.read("ATTACH/2147483649"), HasSubstr("JOB #2147483649 File Attach OK."));
}

TEST_F(Uploads, FailingArchiverLeavesTheUploadAndFailsTheJob) {
    board.configure({{"packer", "J"}});
    Call call(with_script(board, "ARJ.EXE", note_arguments + "exit 3"));
    Peer& caller = name_files(call, {{"A.TXT"}});
    upload(caller, {{"A.TXT", "precious"}});
    caller.answer("[C]ontinue", "Q");
    EXPECT_EQ(call.quit(), 0);

    // The first command is for the job's own archive, the second for a SUP archive of what is
    // left. Both exit with 3, which gives the two log entries, and A.TXT must outlive both
    // failures.
    EXPECT_EQ(board.read("calls"), "a ATTACH\\1 NODE1\\A.TXT\na ATTACH\\1.SUP NODE1\\*.*\n");
    EXPECT_EQ(files_in(board.path("NODE1")), left_upload);
    EXPECT_EQ(board.read("ATTACH/REPORT"), "[1]" + job_line(1, "FAILED") + job_line(1, "FAILED"));
    EXPECT_THAT(logged_tasks(board), ElementsAre(upload_failed, upload_failed));
    // Nothing was archived, so the caller must not be told that the files are kept.
    EXPECT_THAT(caller.text(), Not(HasSubstr("kept with job")));
}

TEST_F(Uploads, MissingProgramsAreLoggedAndTheUploadStays) {
    // Away from its libexec directory the door finds none of them.
    Launch launch = board.door();
    // The programs are looked for relative to the door's own place, so a copy elsewhere finds
    // neither DSZ nor the archivers.
    std::filesystem::copy_file(launch.command[0], board.path("KIVVEX"));
    launch.command[0] = board.path("KIVVEX");
    Call call(launch);
    Peer& caller = call.command("A").expect("files now");
    // Put there by hand, as no DSZ can receive it. The time matters: after the prompt, when the
    // table load has already cleared the directory, and before the Y that makes the door look for
    // uploads.
    board.write("NODE1/A.TXT", "precious");
    pick(caller.send("Y\r"), 1);
    EXPECT_EQ(call.quit(), 0);

    EXPECT_EQ(files_in(board.path("NODE1")), left_upload);
    EXPECT_EQ(board.read("ATTACH/1"), "[1]" + job_line(1, "FAILED"));
    EXPECT_THAT(logged_tasks(board),
                ElementsAre("Can't find DSZ in PATH!", "PKZIP.EXE NOT FOUND IN PATH", upload_failed,
                            HasSubstr("adding REPORT to ZIP")));
}

TEST_F(Uploads, BadCompressionCodeLeavesTheUploadAndFailsTheJob) {
    board.configure({{"packer", "Q"}});
    Call call(board);
    upload(call.command("A").answer("files now", "Y\r"), {{"A.TXT", "precious"}});
    pick(call.caller(), 1);
    EXPECT_EQ(call.quit(), 0);

    EXPECT_EQ(files_in(board.path("NODE1")), left_upload);
    // The unknown code concerns the archive of the upload. The report is packed as ZIP all the
    // same, so "[1]" is not in front of the job line.
    EXPECT_EQ(board.read("ATTACH/1"), job_line(1, "FAILED"));
    EXPECT_THAT(logged_tasks(board),
                ElementsAre("Bad INTERNAL COMPRESSION code USED in CONFIGURATION!", upload_failed));
}

TEST_F(Uploads, ReportThatCannotBePackedStaysAndTheFileIsNotAskedForAgain) {
    board.configure({{"packer", "J"}});
    Call call(with_script(board, "PKZIP.EXE", "exit 1"));
    // ARJ succeeds and the upload is in its archive, so the batch ends without the question
    // whether to continue. The job is still reported as FAILED, because its report could not be
    // packed.
    upload(name_files(call, {{"A.TXT"}}), {{"A.TXT", "a"}});
    EXPECT_EQ(call.quit(), 0);

    EXPECT_EQ(archived("1.ARJ"), (Files{{"A.TXT", "a"}}));
    EXPECT_EQ(board.read("ATTACH/1"), "[1]" + job_line(1, "FAILED"));
    EXPECT_THAT(logged_tasks(board), ElementsAre(HasSubstr("adding REPORT to ZIP")));
}

TEST_F(Uploads, CallerChoosesTheArchiverOnce) {
    board.configure({{"packer", "S"}});
    // The first round makes jobs 1 and 2 and answers j; the second makes jobs 3 and 4, as the
    // count is not reset, and Enter alone takes the offered ZIP. The archive of the second file is
    // checked because it must follow the choice without another question.
    for (const auto& [key, archive] : {std::pair{"j", "2.ARJ"}, {"\r", "4.ZIP"}}) {
        // An empty table frees the names A and B, which the records of the round before would
        // hold.
        serve(1);
        Call call(board);
        Peer& caller = name_files(call, {{"A"}, {"B"}});
        upload(caller, {{"A", "a"}, {"B", "b"}});
        caller.expect("\r\n\r\n[Z] ZIP\r\n[J] ARJ\r\n[L] LZH\r\n[A] ARC").answer("for ZIP:", key);
        EXPECT_EQ(call.quit(), 0);
        EXPECT_EQ(archived(archive).at("B"), "b");
    }
}

// Each word stands in its place, and an empty work directory is not cleared.
TEST_F(Uploads, InterpreterIsGivenTheReportToPackAndTheDirectoryToClear) {
    const Launch launch = with_script(board, "COMMAND.COM", note_arguments);
    Call call(launch);
    upload(call.command("A").answer("files now", "Y\r"), {{"A.TXT", "a"}});
    pick(call.caller(), 1);
    EXPECT_EQ(call.quit(), 0);
    EXPECT_EQ(board.read("calls"), "/C PKZIP ATTACH\\1.ZIP ATTACH\\1.\n");
    // The script packs nothing, so the archive holds just the upload. Its success is enough for
    // the report to be dropped from ATTACH/1.
    EXPECT_EQ(archived("1.ZIP"), (Files{{"A.TXT", "a"}}));
    EXPECT_EQ(board.read("ATTACH/1"), job_line(1, "OK"));

    // With a file to clear, the next table load runs DEL. The Y is piped in for the confirmation
    // that DEL asks before it deletes a whole directory.
    board.write("NODE1/STALE", "x");
    EXPECT_EQ(Call(launch).quit(), 0);
    EXPECT_EQ(board.read("calls"),
              "/C PKZIP ATTACH\\1.ZIP ATTACH\\1.\n/C ECHO Y | DEL NODE1\\*.* >NUL\n");
}

TEST_F(Uploads, XmodemTakesItsNameFromTheListOrFromTheCaller) {
    // XMODEM sends whole blocks of 128 bytes and pads the last. Content of exactly one or two
    // blocks arrives unpadded and can be compared as it is.
    const std::string block(128, 'x');
    board.log_on({.protocol = "x"});
    Call call(board);
    Peer& caller = name_files(call, {{"A"}, {"B"}}).answer("send next?", "2\r");
    upload(caller, {{"whatever", block}}, {"sx"});
    // B has been received, so 2 is no longer a choice. The sizes tell the files apart: B got one
    // block and A gets two.
    caller.answer("[C]ontinue", "C").answer("send next?", "2\r").answer("not on the list", "1\r");
    upload(caller, {{"whatever", block + block}}, {"sx"});

    // Chosen only at the transfer, it asks for a name, which may be a reserved one but not one
    // that has content.
    call.command("S").answer("Which protocol", "S\r");
    // Enter without a name calls the transfer off, and C is still outstanding afterwards.
    name_files(call, {{"C"}}).answer("Which protocol", "X\r").answer("Enter to cancel", "\r");
    // Written during the call, after the table load has cleared the directory. It stands for a
    // file already received, whose name must not be used again.
    board.write("NODE1/KEPT", "kept");
    caller.answer("[C]ontinue", "C").answer("Which protocol", "X\r");
    caller.answer("Enter to cancel", "kept\r").answer("cannot be used", "..\\C\r");
    caller.answer("cannot be used", "A;B$(ID)\r").answer("cannot be used", "c\r");
    upload(caller, {{"whatever", block}}, {"sx"});
    EXPECT_EQ(call.quit(), 0);
    // KEPT belongs to no name in a record, so it goes with job 3 as a file left over.
    EXPECT_EQ(archived("3.SUP", ".ZIP"), (Files{{"KEPT", "kept"}}));

    EXPECT_EQ(archived("1.ZIP").at("A"), block + block);
    EXPECT_EQ(archived("2.ZIP").at("B"), block);
    EXPECT_EQ(archived("3.ZIP").at("C"), block);
}

TEST_F(Uploads, HangUpInTheBatchEndsTheDoorAndFailsTheJob) {
    Call call(board);
    // B01 begins the header with which a ZMODEM receiver says that it is ready, so the line drops
    // inside the transfer. The door then exits with 0, while a hang-up at one of its questions
    // gives 1.
    name_files(call, {{"A"}}).expect("Start your upload").expect("B01").hang_up();
    EXPECT_EQ(call.finish(), 0);
    EXPECT_EQ(board.read("ATTACH/1"), "[1]" + job_line(1, "FAILED"));
    EXPECT_THAT(board.list("NODE1"), IsEmpty());
}

// A call that ends at a question of the batch ends it as the caller's Q does: the jobs whose files
// have not come fail, and nothing is left to wait.
TEST_F(Uploads, HangUpAtAQuestionOfTheBatchFailsTheJobsStillOutstanding) {
    const std::string block(128, 'x');
    board.log_on({.protocol = "x"});
    Call call(board);
    Peer& caller = name_files(call, {{"A"}, {"B"}}).answer("send next?", "1\r");
    upload(caller, {{"whatever", block}}, {"sx"});
    // A is in by now and the question is about B, so one job is complete and one is open when the
    // line drops.
    caller.answer("[C]ontinue", "C").expect("send next?").hang_up();
    EXPECT_EQ(call.finish(), 1);

    EXPECT_EQ(archived("1.ZIP"), (Files{{"1", "[1]"}, {"A", block}}));
    // Job 1 keeps its OK and its archive; just job 2 is failed, and its reserved name is gone from
    // the work directory.
    EXPECT_EQ(board.read("ATTACH/REPORT"), "[1][2]" + job_line(1, "OK") + job_line(2, "FAILED"));
    EXPECT_THAT(board.list("NODE1"), IsEmpty());
}

TEST_F(Uploads, WorkDirectoryIsClearedButNeverOneOfLastingFiles) {
    board.write("NODE1/STALE", "x");
    board.write("ATTACH/7.ZIP", "a job");
    // The second path is the directory that holds the table itself, and the third is ATTACH, in
    // lower case and with a trailing backslash. Clearing either as a work directory would delete
    // lasting files. Each round sends NEW, which the earlier records hold, hence NEW~1 and NEW~2.
    for (const auto& [workpath, name] :
         {std::pair{"", "NEW"}, {".", "NEW~1"}, {"attach\\", "NEW~2"}}) {
        board.configure({{"WORKPATH", workpath}});
        Call call(board);
        upload(call.command("A").answer("files now", "Y\r"), {{"NEW", "new"}});
        pick(call.caller(), 1);
        EXPECT_EQ(call.quit(), 0);
        EXPECT_EQ(board.records().back()[2], name);
    }
    // The three records and 7.ZIP are what a wrong clearing would have destroyed, while STALE was
    // in the proper work directory and had to go.
    EXPECT_EQ(board.records().size(), 3);
    EXPECT_THAT(board.list("ATTACH"), Contains("7.ZIP"));
    EXPECT_THAT(board.list("NODE1"), IsEmpty());
}

}  // namespace
}  // namespace test
