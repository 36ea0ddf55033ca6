// Text reports of records: for the sysop as each is added, and for callers to download.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "dbase/table.h"
#include "door/app/files/report_layout.h"
#include "door/app/files/table_description.h"
#include "door/app/startup/config.h"
#include "platform/dos/file.h"

namespace door {

enum class ReportMode { download, print_processing };

std::string job_report_file();  // of the current job
std::string download_report_file();

// The reports of a run of records. The outputs are opened and the layout is read once, at the first
// record that the caller may see; everything is written by the time the Report goes away.
class Report {
public:
    Report(dbase::table_handle table, std::string_view format_name, ReportMode mode);
    ~Report();

    void add(dbase::record_number record);

private:
    // Whole records gather here, so that a write never holds part of one.
    struct Output {
        dos::File file;
        std::string report_buffer;
    };

    void begin();
    void print(ReportPiece& piece, dbase::record_number record);
    void print_memo(std::string_view value);
    void write(std::string_view text);
    void flush();
    void clear_report_buffer();

    IdleLimitsLifted idle_limits_lifted_;
    dbase::table_handle table_;
    std::string format_name_;
    ReportMode mode_;
    TableDescription description_;
    std::optional<ReportLayout> layout_;  // once it has begun
    Output out_;
    Output second_;  // the job's report, or the download
    std::string field_buffer_;
};

// Reports one record through a format file, or the built-in layout when its name is empty.
void print_rec(dbase::table_handle table, dbase::record_number record, std::string_view format_name,
               ReportMode mode);

// Closes the current job in the reports with the line that says how its files fared.
void print_process(bool failed);

// Whether the current job's report file is there and holds more than such lines.
bool job_report_holds_record();

}  // namespace door
