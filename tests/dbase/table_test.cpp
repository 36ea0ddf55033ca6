/*
 * Checks the kit's table calls from a single process: statuses, handles, fields, deletion marks,
 * creating tables and opening odd or damaged ones. Most tests write a small table with the support
 * code, sometimes patch bytes of its header, and then compare what the kit returns with what is in
 * the file. An error stays in force and makes later calls return it, so an expected error is
 * cleared before the test goes on, except where the sticking itself is tested. Refusals are often
 * checked by comparing the whole file before and after.
 */
#include "kit.h"

namespace test {
namespace {

using namespace std::string_literals;
using testing::StartsWith;
using KitTable = Kit;

TEST_F(KitTable, AnErrorSticksUntilItIsClearedAndAWarningDoesNot) {
    write_notes({{"Ann"}, {"Bob"}}, {2});
    open_notes();
    // The record is deleted, but it is read all the same, and the warning does not hinder the next
    // call.
    EXPECT_EQ(drget(table, 2), 201);
    EXPECT_THAT(std::string(derror_text()), StartsWith("WARNING - "));
    EXPECT_EQ(name_of(1), "Ann");

    EXPECT_EQ(drget(table, 3), error_no_such_record);
    // These two calls would succeed by themselves. They return the standing error and must do
    // nothing.
    EXPECT_EQ(dfput(table, name_field, "Cy"), error_no_such_record);
    EXPECT_EQ(ddelete(table, 1), error_no_such_record);
    EXPECT_THAT(std::string(derror_text()), StartsWith("ERROR - "));

    dset_status(status_ok);
    // The buffer still holds the record from before the error, so neither the failed read nor the
    // refused `dfput` touched it.
    EXPECT_EQ(field(name_field), "Ann");
    // A plain success also shows that the refused `ddelete` left no mark; a deleted record would
    // give a warning.
    EXPECT_EQ(drget(table, 1), status_ok);
}

TEST_F(KitTable, AHandleThatIsNotOpenNeverNamesATable) {
    write_notes({{"Ann"}});
    open_notes();
    // The copy outlives the close. The table opened next must not be reachable through it, even if
    // the kit uses the same place again.
    const table_handle closed = table;
    dclose(table);
    open_notes();
    // It starts as a valid handle, so the failing open has to overwrite it. Otherwise the calls
    // below would reach, and close, the open table.
    table_handle refused = table;
    EXPECT_EQ(cleared(dopen(refused, "NONE.DBF", node_mode)), error_file_missing);

    for (const table_handle handle : {closed, refused, table_handle::none, table_handle{999}}) {
        EXPECT_EQ(cleared(drget(handle, 1)), error_bad_handle);
        EXPECT_EQ(cleared(dclose(handle)), error_bad_handle);
    }
    EXPECT_EQ(name_of(1), "Ann");
}

TEST_F(KitTable, TwentyFilesAreOpenAtMostAndDexitClosesThemWhateverTheStatus) {
    write_notes({});
    // Each call opens a table and its memo file, so ten pairs make the twenty.
    for (int pair = 0; pair < 10; ++pair) open_notes();
    table_handle extra;
    // The error is left standing on purpose: `dexit` has to close the files in spite of it.
    EXPECT_EQ(dopen(extra, "NOTES.DBF", node_mode), error_too_many_files);
    dexit();
    dset_status(status_ok);
    EXPECT_EQ(cleared(drblank(table)), error_bad_handle);
    EXPECT_EQ(dopen(table, "NOTES.DBF", open_dbase3), status_ok) << "nobody else has it open";
}

TEST_F(KitTable, FieldsAreLeftAlignedBlankFilledAndCut) {
    write_table(scratch.path("T.DBF"), {{"A", 'C', 4}, {"B", 'N', 5, 2}});
    dopen(table, "T.DBF", node_mode);
    // `info` is filled once, yet its record is compared after later calls. It shows the kit's own
    // buffer and follows each change.
    record_info info;
    drinfo(table, info);

    // Eight characters for a field of five, but only blanks are lost, so this is no cut. The
    // shorter value that follows must also wipe out the rest of "12.50".
    EXPECT_EQ(dfput(table, 1, "12.50   "), status_ok);
    EXPECT_EQ(dfput(table, 1, "1.5"), status_ok);
    EXPECT_EQ(dfput(table, 0, " abcdef"), warning_value_cut);
    // The ten characters are the deletion mark, " abc" from the four that fit of " abcdef", and
    // "1.5" with two blanks.
    EXPECT_EQ(info.record, "  abc1.5  ");

    std::string_view value;
    EXPECT_EQ(dfget(table, 1, value), status_ok);
    EXPECT_EQ(cleared(dfget(table, 2, value)), error_no_such_field);
    EXPECT_EQ(cleared(dfput(table, -1, "x")), error_no_such_field);
    // The failed `dfget` for field 2 has left the earlier value alone.
    EXPECT_EQ(value, "1.5  ");
    drblank(table);
    EXPECT_EQ(info.record, std::string(10, ' '));
}

TEST_F(KitTable, OnlyDeleteAndRecallChangeAMark) {
    write_notes({{"Ann"}, {"Bob"}, {"Cy"}}, {1, 3});
    open_notes();
    record_number record = 0;
    // The buffer now comes from a deleted record. Appending it must give a record that is not
    // deleted.
    drget(table, 1);
    EXPECT_EQ(drput(table, record, put_mode::append), status_ok);
    EXPECT_EQ(record, 4);

    drget(table, record = 2);
    // Deleting writes the mark only, so this change in the buffer must not reach the file. The
    // last check still finds "Bob".
    dfput(table, name_field, "not written");
    EXPECT_EQ(ddelete(table, record), status_ok);
    EXPECT_EQ(drstat(table), warning_record_deleted);

    drget(table, 4);
    // The buffer comes from record 4, which is not deleted, and goes over record 1, which is. The
    // mark of record 1 stays.
    EXPECT_EQ(drput(table, record = 1, put_mode::rewrite), status_ok);
    EXPECT_EQ(drecall(table, 3), status_ok);
    // Records 3 and 4 remain in use, and 1 and 2 are deleted.
    EXPECT_EQ(read_table(scratch.path("NOTES.DBF")), (Rows{{"Cy", ""}, {"Ann", ""}}));
    EXPECT_EQ(read_table(scratch.path("NOTES.DBF"), Records::deleted),
              (Rows{{"Ann", ""}, {"Bob", ""}}));
}

TEST_F(KitTable, ARefusedWriteChangesNothingAndAnyOtherDatesTheTable) {
    write_notes({{"Ann"}});
    // The three bytes from offset 1 are the date of the last change: 93, 12 and 25, which `dlud`
    // gives as 19931225 below.
    patch("NOTES.DBF", 1, "\x5D\x0C\x19");
    const std::string before = scratch.read("NOTES.DBF");
    dopen(table, "NOTES.DBF", node_mode | open_read_only);
    record_number record = 1;
    EXPECT_EQ(cleared(dwritable(table)), error_read_only);
    EXPECT_EQ(cleared(drput(table, record, put_mode::append)), error_read_only);
    EXPECT_EQ(cleared(ddelete(table, 1)), error_read_only);
    EXPECT_EQ(cleared(dpack(table)), error_read_only);
    open_notes();
    EXPECT_EQ(dwritable(table), status_ok);
    // The table has one record, so these lie below, at and just past the ends of the valid
    // numbers.
    for (record_number outside : {-1, 0, 2}) {
        EXPECT_EQ(cleared(drput(table, outside, put_mode::rewrite)), error_no_such_record);
        EXPECT_EQ(cleared(ddelete(table, outside)), error_no_such_record);
    }
    // Not even the date in the header may have changed.
    EXPECT_EQ(scratch.read("NOTES.DBF"), before);

    std::string changed, earliest;
    dlud(table, changed, stored_date);
    EXPECT_EQ(changed, "19931225");
    // Today's date is taken before the write, so the check holds even if midnight falls between
    // the two. Dates written year first compare correctly as text.
    cdsget(earliest, stored_date);
    ddelete(table, 1);
    dlud(table, changed, stored_date);
    EXPECT_GE(changed, earliest);
}

TEST_F(KitTable, CreateRefusesImpossibleTablesAndKeepsTheOldOne) {
    using Fields = std::vector<field_info>;
    // The limits show in the cases: 1 to 128 fields, 1 to 255 characters, a date of 8, and a name
    // that is neither empty nor as long as 11 characters.
    const std::pair<Fields, kit_status> cases[] = {
        {{}, error_no_fields},
        {Fields(129, {"A", 'C', 1}), error_too_many_fields},
        {{{"A", 'C', 0}}, error_bad_field},
        {{{"A", 'C', 256}}, error_bad_field},
        {{{"A", 'D', 6}}, error_bad_field},
        {{{"A", '\0', 5}}, error_bad_field},
        {{{"", 'C', 5}}, error_bad_field},
        {{{"ELEVENCHARS", 'C', 5}}, error_bad_field},
    };
    scratch.write("T.DBF", "old");
    for (const auto& [fields, status] : cases) {
        EXPECT_EQ(cleared(dcreate("T.DBF", fields, Dialect::dbase3)), status);
    }
    // The fields must be checked before the file is touched, since creating it would wipe out the
    // old content.
    EXPECT_EQ(scratch.read("T.DBF"), "old");
    EXPECT_EQ(cleared(dcreate("NO\\T.DBF", Fields{{"A", 'C', 1}}, Dialect::dbase3)),
              error_cannot_create);
}

TEST_F(KitTable, CreateTakesWhateverAnOpenTableHasAndLeavesMemoFilesAlone) {
    // With the three fields added below this makes 128, the most that a table may have. The names
    // are all the same and in small letters, which creation has to accept from an open table.
    std::vector<Field> odd(125, {"same", 'C', 255});
    odd.insert(odd.end(), {{"RATE", 'N', 20, 9}, {"REAL", 'F', 12, 4}, {"NOTE", 'M', 10}});
    write_table(scratch.path("ODD.DBF"), odd);
    // The table is created as "NODE3.1", but the list at the end still shows this spelling: the
    // existing file is used again whatever its case.
    scratch.write("node3.1", "an old result table");
    // This is the name that the new table's memo file would have. The table does have a memo
    // field, and still the file must stay as it is.
    scratch.write("NODE3.DBT", "somebody's memos");

    int longest = 0;
    std::vector<field_info> fields;
    ASSERT_EQ(dopen(table, "ODD.DBF", node_mode), status_ok);
    dfinfo(table, longest, fields);
    ASSERT_EQ(dcreate("NODE3.1", fields, Dialect::dbase3), status_ok);
    ASSERT_EQ(dopen(table, "NODE3.1", node_mode), status_ok);
    dfinfo(table, longest, fields);

    EXPECT_EQ(longest, 255);
    ASSERT_EQ(fields.size(), 128u);
    EXPECT_THAT(fields[124], testing::FieldsAre("SAME", 'C', 255, 0));
    EXPECT_THAT(fields[125], testing::FieldsAre("RATE", 'N', 20, 9));
    EXPECT_EQ(scratch.read("NODE3.DBT"), "somebody's memos");
    EXPECT_THAT(scratch.list(), testing::ElementsAre("NODE3.DBT", "ODD.DBF", "ODD.DBT", "node3.1"));
}

TEST_F(KitTable, PaddingAfterTheDescriptorsAndBytesAfterTheRecordsAreIgnored) {
    for (const std::string& padding : {"\0"s, std::string(64, 'x')}) {
        write_notes({{"Ann", "a"}});
        // The 100 bytes at the end could pass for further records. Only the count in the header
        // tells where the records stop, and the append must write over these bytes.
        scratch.write("NOTES.DBF", scratch.read("NOTES.DBF").insert(notes_header_length, padding) +
                                       std::string(100, 'z'));
        // Offset 8 has the low byte of the header length. One byte is enough because the sums, 97
        // + 1 and 97 + 64, stay below 256.
        patch("NOTES.DBF", 8, std::string(1, notes_header_length + padding.size()));
        open_notes();
        add_note("Bob", "b");
        EXPECT_EQ(dpack(table), status_ok);
        EXPECT_EQ(read_notes(), (Rows{{"Ann", "a"}, {"Bob", "b"}}));
        // The files must be closed before the next round writes them anew.
        dexit();
    }
}

TEST_F(KitTable, AShortFileOpensWithItsWholeRecordsAndGrowsFromThere) {
    write_notes({{"Ann", "a"}, {"Bob", "b"}, {"Cy", "c"}});
    // The second record lacks its last byte, so just one of the three that the header counts is
    // whole.
    resize("NOTES.DBF", notes_header_length + 2 * notes_record_length - 1);
    EXPECT_EQ(dopen(table, "NOTES.DBF", node_mode), warning_file_short);
    EXPECT_EQ(size(), 1);
    EXPECT_EQ(cleared(drget(table, 2)), error_no_such_record);

    // The open above was for the table alone, and `add_note` needs the memo file as well.
    topen(memos, "NOTES.DBT", memo_mode);
    add_note("Di", "d");
    open_notes();
    // The new record took the place of the broken one, right after the last whole record.
    EXPECT_EQ(read_notes(), (Rows{{"Ann", "a"}, {"Di", "d"}}));
}

TEST_F(KitTable, ADbase4TableReportsItsDialectAndFlags) {
    write_notes({{"Ann"}});
    patch("NOTES.DBF", 0, "\x8B");
    // These bytes come back as the 1 and 2 in the table's information. They also turn the
    // requested mode into a read-only one.
    patch("NOTES.DBF", 14, "\x01\x02");
    patch("NOTES.DBF", 28, "\x01");
    // The name is found in spite of its small letters and reported as it was typed.
    ASSERT_EQ(dopen(table, "notes.dbf", node_mode), status_ok);
    dlock(table);
    table_info info;
    dinfo(table, info);
    EXPECT_THAT(info, testing::FieldsAre("notes.dbf", Dialect::dbase4, true, true, 1, 2,
                                         node_mode | open_read_only, true));
}

// Records that another program has ciphered, or may yet roll back, are read as stored and never
// written.
TEST_F(KitTable, AnEncryptedTableOrOneInTheMiddleOfATransactionIsOnlyRead) {
    const struct {
        std::size_t offset;
        kit_status refusal;
        std::string reason;
    } cases[] = {{15, error_table_encrypted, "encrypted"},
                 {14, error_table_in_transaction, "transaction"}};
    for (const auto& [offset, refusal, reason] : cases) {
        dexit();
        write_notes({{"Ann", "a"}, {"Bob", "b"}}, {2});
        patch("NOTES.DBF", offset, "\x01");
        const std::string before = scratch.read("NOTES.DBF") + scratch.read("NOTES.DBT");
        open_notes();
        table_info info;
        dinfo(table, info);
        EXPECT_EQ(info.mode, node_mode | open_read_only);
        // `read_notes` goes through the kit and includes the deleted record, while `read_table`
        // further down sorts by the mark.
        EXPECT_EQ(read_notes(), (Rows{{"Ann", "a"}, {"Bob", "b"}}));

        record_number record = 1;
        block_number block = 0;
        EXPECT_EQ(cleared(dwritable(table)), refusal);
        // The error is not cleared at once, because the two checks of its text need it standing.
        EXPECT_EQ(drput(table, record, put_mode::rewrite), refusal);
        EXPECT_THAT(std::string(derror_text()), StartsWith("ERROR - "));
        EXPECT_THAT(std::string(derror_text()), testing::HasSubstr(reason));
        cleared(status_ok);
        EXPECT_EQ(cleared(drput(table, record, put_mode::append)), refusal);
        EXPECT_EQ(cleared(ddelete(table, 1)), refusal);
        EXPECT_EQ(cleared(drecall(table, 2)), refusal);
        EXPECT_EQ(cleared(trput(memos, block, "new", no_soft_lines)), refusal);
        // Locking changes no record, so it is still allowed.
        EXPECT_EQ(cleared(dlock(table)), status_ok);
        EXPECT_EQ(cleared(dpack(table)), refusal);
        EXPECT_EQ(cleared(tpack(table, memos)), refusal);
        // With the memo file open, the creation below would be refused for being in use, and not
        // for the state of the table.
        tclose(memos);
        EXPECT_EQ(cleared(tcreate("NOTES.DBT")), refusal);
        dexit();
        EXPECT_EQ(scratch.read("NOTES.DBF") + scratch.read("NOTES.DBT"), before);
        EXPECT_EQ(read_table(scratch.path("NOTES.DBF")), (Rows{{"Ann", "a"}}));
        EXPECT_EQ(read_table(scratch.path("NOTES.DBF"), Records::deleted), (Rows{{"Bob", "b"}}));
    }
}

// The last two cases are headers of 96 and 80 bytes, where the fields and the end mark need 97.
TEST_F(KitTable, OtherFormatsAndDamagedHeadersAreErrors) {
    // By the dBASE format, offset 4 holds the number of records, 8 the header length and 10 the
    // record length. The first field's descriptor starts at 32 and has its length at 16 bytes
    // further on; a "\r" in its place ends the list before any field.
    const struct {
        std::size_t offset;
        std::string bytes;
        kit_status status;
    } cases[] = {
        {0, "\x30", error_unknown_format},     {8, "\0\0"s, error_table_damaged},
        {8, "\xFF\xFF", error_table_damaged},  {10, "\0\0"s, error_table_damaged},
        {10, "\x20", error_table_damaged},     {32, "\r", error_table_damaged},
        {32 + 16, "\0"s, error_table_damaged}, {4, "\xFF\xFF\xFF\xFF", warning_file_short},
        {8, "\x60", error_table_damaged},      {8, "\x50", error_table_damaged},
    };
    for (const auto& [offset, bytes, status] : cases) {
        write_notes({{"Ann"}});
        patch("NOTES.DBF", offset, bytes);
        const std::string before = scratch.read("NOTES.DBF");
        EXPECT_EQ(cleared(dopen(table, "NOTES.DBF", node_mode)), status) << offset;
        cleared(ddelete(table, 1));
        // After an error there is no table to delete from, so the file must be unchanged. The
        // short file only gives a warning and opens, and there the deletion must show.
        EXPECT_EQ(scratch.read("NOTES.DBF") == before, failed(status)) << offset;
    }
    // The comparison comes before the decrement, so the body sees each length from one below the
    // full header down to 0, and the unsigned counter still ends the loop.
    for (std::size_t length = notes_header_length; length-- > 0;) {
        resize("NOTES.DBF", length);
        EXPECT_LT(cleared(dopen(table, "NOTES.DBF", node_mode)), status_ok) << length;
    }
    write_table(scratch.path("WIDE.DBF"), std::vector<Field>(129, {"A", 'C', 1}));
    EXPECT_EQ(cleared(dopen(table, "WIDE.DBF", node_mode)), error_too_many_fields);
}

}  // namespace
}  // namespace test
