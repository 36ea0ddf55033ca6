#include "door/app/browser/download_command.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "door/app/browser/browser_state.h"
#include "door/app/browser/command_prompt.h"
#include "door/app/browser/search_levels.h"
#include "door/app/files/download.h"
#include "door/app/files/work_directory.h"
#include "door/app/screen/output.h"
#include "door/app/startup/config.h"
#include "door/runtime/output.h"

namespace door {
namespace {

struct Kind {
    std::string_view key;
    Prompt description;
    Download download;
    std::array<int, 4> download_levels;  // those that offer it
};

constexpr std::array kinds = {
    Kind{"T", Prompt::kind_report, Download::text_report, {1, 4, 5, 7}},
    Kind{"D", Prompt::kind_table, Download::table_copy, {2, 4, 6, 7}},
    Kind{"A", Prompt::kind_attachments, Download::attachments, {3, 5, 6, 7}},
};

constexpr int attachments_only = 3;  // the download level that asks nothing

bool offered(const Kind& kind) {
    return std::ranges::count(kind.download_levels, config_record.download_level) > 0;
}

// The current record, `all_records`, or nothing for Enter.
std::optional<dbase::record_number> ask_range() {
    print_in(Colour::green, "\r\n%s", prompt(Prompt::range_start));
    offer_key("A", Prompt::range_all);
    offer_key("C", Prompt::range_current);
    offer_key(prompt(Prompt::enter_key), Prompt::range_none);
    bbs_print(" ");
    switch (unless_call_ends(wait_for_one_of("AC\r"))) {
        case 'A': return all_records;
        case 'C': return browser_state.browse_record;
        default: return std::nullopt;
    }
}

void list_choice(std::string_view key, Prompt description) {
    bbs_printf("\r\n%s", prompt(Prompt::open_bracket));
    offer_key(key, description, Colour::cyan);
}

std::optional<Download> ask_kind() {
    print_in(Colour::white, "\r\n\r\n%s ", prompt(Prompt::download_kinds));
    door_newline();
    ansi_fg(Colour::cyan);
    std::string keys = "\r";
    for (const Kind& kind : kinds) {
        if (!offered(kind)) continue;
        list_choice(kind.key, kind.description);
        keys += kind.key;
    }
    list_choice(prompt(Prompt::enter_key), Prompt::kind_none);
    print_in(Colour::green, "\r\n\r\n%s ", prompt(Prompt::ask_command));

    const pc::KeyCode key = unless_call_ends(wait_for_one_of(keys));
    for (const Kind& kind : kinds) {
        if (key == kind.key.front()) return kind.download;
    }
    return std::nullopt;
}

// Attachments are always those of the current record.
void send(Download kind, dbase::record_number range) {
    downreport(browse_handle(), kind == Download::attachments ? browser_state.browse_record : range,
               kind);
}

}  // namespace

void offer_download() {
    if (!may_download()) return;
    print_in(Colour::cyan, "\r\n\r\n\r\n%s", prompt(Prompt::download_title));
    clear_workpath();
    if (config_record.download_level == attachments_only) {
        return send(Download::attachments, browser_state.browse_record);
    }
    const auto range = ask_range();
    if (!range) return;
    if (const auto kind = ask_kind()) send(*kind, *range);
}

}  // namespace door
