/*
 * Writes text reports of records and the closing lines of jobs. A Report opens its outputs and
 * loads its layout at the first record that the caller may see, turns each piece of the layout
 * into text for every open output, and writes the gathered text in large blocks and once more when
 * it is destroyed. print_process later appends the job's outcome to the same files, and
 * job_report_holds_record relies on that order. Failures are reported and the work goes on without
 * the output concerned.
 */
#include "door/app/files/report.h"

#include "dbase/memo.h"
#include "door/app/entry/job_number.h"
#include "door/app/entry/owner.h"
#include "door/app/entry/records.h"
#include "door/app/files/file_names.h"
#include "door/app/files/work_directory.h"
#include "door/app/screen/prompts.h"
#include "door/app/startup/error_log.h"
#include "door/app/startup/served_table.h"
#include "platform/dos/format.h"
#include "platform/dos/text.h"

namespace door {
namespace {

using Kind = ReportPiece::Kind;

// OUT and the download grow from one Report to the next, while the job's report is started over.
constexpr dos::OpenMode append_mode = {.access = dos::Access::append,
                                       .creation = dos::Creation::when_missing};
constexpr dos::OpenMode anew = {.access = dos::Access::write, .creation = dos::Creation::always};

// A threshold and not a limit: the buffer is looked at after a whole record, so it may be larger
// by most of one.
constexpr std::size_t write_size = 64 * 1024;

// Callers cannot attach a file of this name, because is_plain_file_name refuses it.
std::string print_out_file() {
    return attach_path(config_record.report_out);
}

// The file returned may be unopened; the callers go on with it, and its test as a bool decides
// whether it takes text.
dos::File open_output(std::string_view path, dos::OpenMode mode, std::string_view task) {
    dos::File file(path, mode);
    if (!note_file_result(static_cast<bool>(file))) error_report(task);
    return file;
}

// An output that fails takes nothing more.
void write_output(dos::File& file, std::string_view text) {
    // For a file that is not open, last_result stays as it was.
    if (!file || note_file_result(file.write(text))) return;
    error_report("Trying to WRITE a Print Processing REPORT");
    // Once closed, the file gets no more text from Report::write, so the failure is reported once
    // and not for each block.
    file.close();
}

std::string job_line(bool failed) {
    return dos::format("\r\nJOB #%s File Attach %s.\f", job_number_text, failed ? "FAILED" : "OK");
}

}  // namespace

std::string job_report_file() {
    return attach_path(job_number_text);
}

std::string download_report_file() {
    return work_path(dos::format("REPORT.%d", config_source.node_number));
}

// The description is taken here, once, so the record count in the headings stays that of the
// moment of construction.
Report::Report(dbase::table_handle table, std::string_view format_name, ReportMode mode)
    : table_(table), format_name_(format_name), mode_(mode), description_(dbf4(table)) {}

Report::~Report() {
    // The members are destroyed after this body, so the files are still open for the last write.
    flush();
}

void Report::add(dbase::record_number record) {
    read_record(table_, record, "Getting Record during print_rec()");
    // A hidden record leaves no trace. If all are hidden, begin is not reached and no output file
    // is made.
    if (!caller_may_view_record(table_)) return;

    if (!layout_) begin();
    for (ReportPiece& piece : *layout_) print(piece, record);
    if (second_.report_buffer.size() >= write_size) flush();
}

void Report::begin() {
    constexpr std::string_view second_task = "Trying to OPEN/CREATE Print Processing jobnum REPORT";
    if (mode_ == ReportMode::download) {
        second_.file = open_output(download_report_file(), append_mode, second_task);
    } else {
        out_.file = open_output(print_out_file(), append_mode,
                                "Trying to OPEN/CREATE Print Processing OUT during print_rec()");
        if (config_record.attachments) {
            second_.file = open_output(job_report_file(), anew, second_task);
        }
    }
    // An unreadable format file leaves a layout without pieces rather than none. Otherwise begin
    // would run again, with its error report, for the next record.
    layout_ = load_report_layout(format_name_, table_, description_).value_or(ReportLayout{});
}

// The piece is taken by reference because a failing one is changed in the layout itself.
void Report::print(ReportPiece& piece, dbase::record_number record) {
    if (piece.kind == Kind::text) return write(piece.text);
    if (piece.kind == Kind::record_heading) {
        return write(dos::format("\r\nData Report of Record #%ld of %ld :", record,
                                 description_.record_count));
    }

    if (!checked(dbase::dfget(table_, piece.field, field_buffer_),
                 "Trying to Get Field Info during print_rec()")) {
        // The default piece is an empty text, which writes nothing from now on. Placeholders for
        // fields that the table lacks end here too.
        piece = {};  // it would fail again, with a pause, for every record
    } else if (piece.kind == Kind::memo) {
        // For a memo field the buffer holds the number of its block, not the memo's text.
        print_memo(field_buffer_);
    } else if (piece.kind == Kind::memo_heading) {
        write(dos::format("\r\nMEMO RECORD #%s :\r\n", dbase::memo_block_text(field_buffer_)));
    } else {
        write(field_buffer_);
    }
}

void Report::print_memo(std::string_view value) {
    // Only the built-in layout gets this break, and only in the second output.
    if (format_name_.empty() && second_.file) second_.report_buffer += "\r\n";

    std::string memo;
    last_result = dbase::trget(served_table.main_memo_handle, dos::text_to_long(value), memo,
                               dbase::memo_read_mode::without_soft_returns);
    // A memo that cannot be read is left out of the report, and the kit's status is set back to
    // ok.
    if (last_result < 0) return dbase::dset_status(dbase::status_ok);
    write(wrapped_memo(memo));
    dbase::dfree(memo);
}

void Report::write(std::string_view text) {
    if (out_.file) out_.report_buffer += text;
    if (second_.file) second_.report_buffer += text;
}

void Report::flush() {
    write_output(out_.file, out_.report_buffer);
    write_output(second_.file, second_.report_buffer);
    // The buffers are emptied even after a failed write, so no text is written twice.
    clear_report_buffer();
}

void Report::clear_report_buffer() {
    out_.report_buffer.clear();
    second_.report_buffer.clear();
}

void print_rec(dbase::table_handle table, dbase::record_number record, std::string_view format_name,
               ReportMode mode) {
    // The temporary Report ends with this statement, so the record is written when the function
    // returns.
    Report(table, format_name, mode).add(record);
}

// Either file is made if it is missing, so a job's report can exist with no record in it.
void print_process(bool failed) {
    dos::File out = open_output(print_out_file(), append_mode,
                                "Trying to OPEN Print Processing OUT during print_process()");
    dos::File job = open_output(job_report_file(), append_mode,
                                "Trying to OPEN Print Processing jobnum during print_process()");
    write_output(out, job_line(failed));
    write_output(job, job_line(failed));
}

// Job lines are only ever appended, so a record's report would come before them.
bool job_report_holds_record() {
    dos::File file = open_shared_read(job_report_file());
    // A file that is there but cannot be opened counts as holding a record.
    if (!file) return find_file(job_report_file());
    // The FAILED line is the longer of the two by four characters, so this much text is enough to
    // recognise either.
    const std::string beginning = read_or_zero(file, job_line(true).size());
    return !beginning.starts_with(job_line(true)) && !beginning.starts_with(job_line(false));
}

}  // namespace door
