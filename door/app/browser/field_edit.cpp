#include "door/app/browser/field_edit.h"

#include <optional>
#include <string>

#include "dbase/field_value.h"
#include "dbase/memo.h"
#include "door/app/browser/browser_state.h"
#include "door/app/browser/memo_editor.h"
#include "door/app/browser/rights.h"
#include "door/app/browser/search_levels.h"
#include "door/app/entry/link_table.h"
#include "door/app/entry/records.h"
#include "door/app/files/file_names.h"
#include "door/app/screen/input_field.h"
#include "door/app/screen/output.h"
#include "door/app/startup/error_log.h"
#include "door/app/startup/served_table.h"
#include "door/runtime/keys.h"
#include "door/runtime/output.h"
#include "platform/dos/text.h"

namespace door {
namespace {

// What is to be stored; nothing leaves the record alone.
using NewValue = std::optional<std::string>;

Prompt type_name(char type) {
    switch (type) {
        case dbase::numeric_field:
        case dbase::float_field: return Prompt::type_numeric;
        case dbase::logical_field: return Prompt::type_logical;
        case dbase::date_field: return Prompt::type_date;
        case dbase::memo_field: return Prompt::type_memo;
        default: return Prompt::type_character;
    }
}

void describe_field(dbase::field_number field) {
    const dbase::field_info& info = browser_state.browse_fields[field];
    print_in(Colour::yellow, "\r\n\r\n%s%d  ", prompt(Prompt::edit_field), field + 1);
    print_in(Colour::white, Prompt::edit_type);
    bbs_printf(type_name(info.type));
    bbs_printf("%s%d", prompt(Prompt::edit_length), info.length);
    if (dbase::is_number_type(info.type)) {
        bbs_printf("%s%d", prompt(Prompt::edit_decimals), info.decimals);
    }
    ansi_fg(Colour::yellow);
    if (info.length > widest_frame) bbs_printf("\r\n%s", prompt(Prompt::edit_wide_field));
}

void show_label(dbase::field_number field) {
    ansi_fg(Colour::green);
    door_newline();
    bbs_printf("%*s : ", max_label_width(served_table.main_table_handle), label_of(field));
    ansi_fg(Colour::cyan);
}

void refuse(Prompt reason) {
    print_in(Colour::red, "\r\n%s", prompt(reason));
    print_in(Colour::green, "\r\n      %s", prompt(Prompt::press_a_key));
    wait_key();
}

// Nothing when there is a memo but it cannot be read: editing a blank in its place would lose it.
std::optional<Memo> load_memo(dbase::block_number block) {
    std::string text;
    if (block != 0) {
        last_result = dbase::trget(served_table.main_memo_handle, block, text,
                                   dbase::memo_read_mode::without_soft_returns);
        dbase::dset_status(dbase::status_ok);
        if (last_result < 0) return std::nullopt;
    }
    if (text.empty()) return setmemobuf(memo_growth);
    return Memo{.memo_text = text, .memo_capacity = text.size()};
}

NewValue ask_memo(std::string_view stored, bool editable) {
    std::optional<Memo> memo = load_memo(dos::text_to_long(stored));
    if (!memo) {
        refuse(Prompt::memo_unreadable);
        return std::nullopt;
    }
    edit_memo(*memo, editable);
    if (!editable) return std::nullopt;

    dbase::block_number block = 0;
    const dbase::kit_status status =
        dbase::trput(served_table.main_memo_handle, block, memo->memo_text, dbase::no_soft_lines);
    if (!checked(status, "Putting Memo during FIELD EDIT browse_dbf()")) return std::nullopt;
    return std::to_string(block);
}

NewValue typed_date(const std::string& answer) {
    dbase::dset_date_type(dbase::stored_date);
    const NewValue date = dbase::parse_any_date(answer);
    if (!date) refuse(Prompt::edit_invalid_date);
    return date;
}

// The box is as wide as the field, but a number typed over the one that was there can take more
// digits before or after the point than the field has places for.
NewValue typed_number(const dbase::field_info& info, const std::string& answer) {
    const std::string number = dbase::stored_form(info, answer);
    if (dbase::fits_field(info, number)) return number;
    refuse(Prompt::edit_number_does_not_fit);
    return std::nullopt;
}

// A value that the caller left as it was stays byte for byte, also one that the box could not give
// back, such as a number that another program wrote with an exponent. A date is judged as it is
// given back: one that is none is refused, and the field stays as it is all the same.
NewValue ask_typed_value(dbase::field_number field, std::string_view stored) {
    const dbase::field_info& info = browser_state.browse_fields[field];
    const auto existing = link_table[field].has("CHOICE") ? std::nullopt : std::optional(stored);
    const Answer answer = input_answer(info.length, info.type, info.decimals, existing);
    if (answer.kept && info.type != dbase::date_field) return std::nullopt;
    if (info.type == dbase::date_field) return typed_date(answer.text);
    if (dbase::is_number_type(info.type)) return typed_number(info, answer.text);
    return answer.text;
}

// A download sends whatever file the field names. So the caller may keep a path that the sysop
// stored, but can put nothing in its place except a plain name.
NewValue ask_attachment_name(dbase::field_number field, std::string_view stored) {
    while (const NewValue answer = ask_typed_value(field, stored)) {
        const std::string name = dos::to_upper(dos::trim_right(*answer));
        // The field may be padded with NULs, where the answer has blanks.
        if (dos::without_padding(*answer) == dos::without_padding(stored)) return answer;
        if (name.empty() || is_plain_file_name(name)) return name;
        print_in(Colour::red, "\r\n%s", prompt(Prompt::file_name_refused));
        show_label(field);
    }
    return std::nullopt;
}

NewValue ask_value(dbase::field_number field, bool editable) {
    const std::string stored = stored_value(field);
    if (browser_state.browse_fields[field].type == dbase::memo_field) {
        return ask_memo(stored, editable);
    }
    return link_table[field].has("FILENAM") ? ask_attachment_name(field, stored)
                                            : ask_typed_value(field, stored);
}

void report_failed_put(dbase::field_number field, dbase::kit_status status) {
    if (browser_state.browse_fields[field].type == dbase::numeric_field) {
        checked(status, "Putting field during browse_dbf() for NUMERIC TYPE");
    }
    checked(status, "Putting Field during FIELD EDIT browse_dbf()");
}

// The record is read afresh: while the caller typed, another node may have changed its other
// fields, the owner among them.
void store(dbase::field_number field, std::string_view value) {
    const dbase::table_handle table = browse_handle();
    dbase::kit_status put = dbase::status_ok;
    const dbase::kit_status status = while_locked(table, [&] {
        const dbase::kit_status read = dbase::drget(table, browser_state.browse_record);
        if (dbase::failed(read) || !may_edit_record()) return read;
        put = dbase::dfput(table, field, value);
        return dbase::drput(table, browser_state.browse_record, dbase::put_mode::rewrite);
    });
    if (dbase::failed(put)) report_failed_put(field, put);
    checked(status, "Putting Record during FIELD EDIT browse_dbf()");
}

// A memo goes into the served table's memo file, also from a search's copy of the record.
dbase::table_handle table_written(dbase::field_number field) {
    const bool is_memo = browser_state.browse_fields[field].type == dbase::memo_field;
    return is_memo ? served_table.main_table_handle : browse_handle();
}

}  // namespace

void edit_field(dbase::field_number field) {
    const bool editable = may_edit_record();
    if (!editable && !may_only_view_memo(field)) return;
    if (editable &&
        refused_as_read_only(table_written(field), "Editing Field during browse_dbf()")) {
        return;
    }
    describe_field(field);
    show_label(field);
    if (const NewValue value = ask_value(field, editable)) store(field, *value);
}

}  // namespace door
