/*
 * Receives the files that the records named and puts each into its job's archive, round after
 * round, until none is outstanding or the caller gives up. A round shows the list, runs a transfer
 * and matches what arrived with the entries of `upload_state.upload_list`, whose `received` flag
 * marks those that are done. `job_number_text` is shared with the filing and printing code, so it
 * is set to the job at hand before each such call. Either way out goes through `end_batch`, which
 * empties the list.
 */
#include "door/app/entry/upload_batch.h"

#include <algorithm>
#include <string>
#include <vector>

#include "door/app/entry/job_number.h"
#include "door/app/entry/uploads.h"
#include "door/app/files/archive.h"
#include "door/app/files/protocol.h"
#include "door/app/files/report.h"
#include "door/app/files/transfer.h"
#include "door/app/files/work_directory.h"
#include "door/app/screen/input_field.h"
#include "door/app/screen/output.h"
#include "door/app/startup/config.h"
#include "door/runtime/output.h"
#include "platform/dos/text.h"

namespace door {
namespace {

void announce_batch() {
    clear_screen();
    print_in(Colour::yellow, "\r\n%s %d %s\r\n", prompt(Prompt::batch_count_before),
             upload_state.upload_list.size(), prompt(Prompt::batch_count_after));
    bbs_printf(Prompt::batch_send_now);
    ansi_fg(Colour::white);
}

void show_batch_list() {
    door_newline();
    door_newline();
    bbs_printf(Prompt::batch_list_title);
    door_newline();
    bbs_printf(Prompt::batch_list_columns);
    ansi_fg(Colour::cyan);

    int number = 0;
    for (const Upload& upload : upload_state.upload_list) {
        bbs_printf("\r\n%s%2d%s  ", prompt(Prompt::open_bracket), ++number,
                   prompt(Prompt::close_bracket));
        if (upload.received) {
            bbs_print(prompt(Prompt::batch_received));
        } else {
            bbs_printf("%-12s %s", upload.name, upload.job_number);
        }
    }
}

// Needs an entry that is still to be received, since only the number of such a one ends the loop.
// Numbers are typed from 1, so a 0 becomes index -1 and is refused.
const Upload& ask_next_upload() {
    const auto& list = upload_state.upload_list;
    bbs_printf("%s ", prompt(Prompt::ask_next_upload));
    for (;;) {
        ansi_fg(Colour::cyan);
        const int index = input_number(upload_number_digits) - 1;
        if (index >= 0 && index < std::ssize(list) && !list[index].received) return list[index];
        print_in(Colour::red, "\r\n%s ", prompt(Prompt::not_on_list));
    }
}

void receive_files() {
    ansi_fg(Colour::green);
    door_newline();
    door_newline();
    const Protocol* protocol = callers_protocol();
    // Such a protocol does not say which file is coming, so the caller picks the entry beforehand.
    if (protocol && !protocol->carries_names) upload_state.upload_pick = ask_next_upload().name;
    transfer(Direction::receive);
    // The pick holds for one transfer; left standing, it would still name this file in the next
    // round.
    upload_state.upload_pick.clear();
}

// The entry of exactly that name. Failing that, the first whose name is part of the file's, unless
// its own file is there as well.
Upload* entry_for(const std::string& file, const std::vector<std::string>& arrived) {
    // An exact match settles it even when that entry is already received: the second copy counts
    // as a stray and does not go to another entry whose name it contains.
    if (Upload* exact = find_upload(file)) return exact->received ? nullptr : exact;
    for (Upload& upload : upload_state.upload_list) {
        if (upload.received || !dos::contains(file, upload.name)) continue;
        // MYPLAN.TXT is taken for the entry PLAN.TXT, but not when PLAN.TXT has arrived too.
        if (std::ranges::find(arrived, upload.name) == arrived.end()) return &upload;
    }
    return nullptr;
}

void file_arrivals() {
    if (work_files().empty()) return;
    print_line_in(Colour::white, Prompt::batch_filing);
    ansi_fg(Colour::cyan);

    // Leaves out the empty files that only reserve a name, so an entry whose file has not come is
    // not filed.
    const std::vector<std::string> arrived = arrived_files();
    for (const std::string& file : arrived) {
        if (Upload* upload = entry_for(file, arrived)) {
            job_number_text = upload->job_number;
            // Both the renaming and the archiving must succeed. Otherwise the entry stays
            // outstanding and is on the list again in the next round.
            upload->received = take_name_of(file, *upload) && file_upload(upload->name);
        } else {
            // This only tells the caller; the file stays in the work directory until `end_batch`
            // sees to it.
            report_stray_file(file);
        }
    }
}

// In the order of the list, each once.
std::vector<std::string> outstanding_jobs() {
    std::vector<std::string> jobs;
    for (const Upload& upload : upload_state.upload_list) {
        if (!upload.received && std::ranges::find(jobs, upload.job_number) == jobs.end()) {
            jobs.push_back(upload.job_number);
        }
    }
    return jobs;
}

bool caller_continues() {
    print_line_in(Colour::yellow, Prompt::batch_incomplete);
    print_line_in(Colour::green, Prompt::ask_continue_batch);
    ansi_fg(Colour::cyan);
    // Any answer but C gives up the batch.
    return wait_for_one_of("CQ") == 'C';
}

void give_up_outstanding_jobs() {
    if (config_record.print_processing) {
        for (const std::string& job : outstanding_jobs()) {
            job_number_text = job;
            // `file_upload` passes its failure flag here, so true prints the job as failed.
            print_process(true);
        }
    }
    door_newline();
}

bool receive_until_complete() {
    do {
        show_batch_list();
        receive_files();
        file_arrivals();
        if (outstanding_jobs().empty()) return true;
    } while (caller_continues());
    // Comes before `end_batch`, because the outstanding jobs are read from the list that it
    // empties.
    give_up_outstanding_jobs();
    return false;
}

void keep_other_files(const std::string& job) {
    if (work_files().empty()) return;
    job_number_text = job;
    keep_other_uploads();
}

void end_batch() {
    if (upload_state.upload_list.empty()) return;
    // A copy, as the entry it comes from is gone after the next line. Files that no entry took are
    // kept under this first job.
    const std::string first_job = upload_state.upload_list.front().job_number;
    // Also removes the empty files of names that were never sent, so that they are not kept as
    // other uploads below.
    drop_uploads_after(0);
    keep_other_files(first_job);
}

}  // namespace

bool run_upload_batch() {
    announce_batch();
    const bool complete = receive_until_complete();
    end_batch();
    return complete;
}

void give_up_upload_batch() {
    give_up_outstanding_jobs();
    end_batch();
}

}  // namespace door
