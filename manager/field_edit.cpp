#include "manager/field_edit.h"

#include <optional>
#include <string>

#include "dbase/field_value.h"
#include "manager/failures.h"
#include "manager/line_editor.h"
#include "manager/memo_editor.h"
#include "manager/screen.h"
#include "manager/stored_value.h"
#include "manager/table.h"
#include "manager/view.h"
#include "platform/dos/format.h"
#include "platform/dos/text.h"

namespace manager {
namespace {

std::string_view type_word(char type) {
    switch (type) {
        case dbase::character_field: return "Character";
        case dbase::numeric_field: return "Numeric";
        case dbase::logical_field: return "Logical";
        case dbase::date_field: return "Date";
        case dbase::memo_field: return "Memo";
        default: return "";
    }
}

void introduce_field(dbase::field_number field) {
    const dbase::field_info& info = field_at(field);
    print(Ink::normal, "\n\nField Type:%s  Length:%d", type_word(info.type), info.length);
    if (dbase::is_number_type(info.type)) dos::print("  Decimal Place:%d", info.decimals);

    const bool boxed = info.type != dbase::memo_field && line_format_of(info).boxed();
    print(Ink::label,
          boxed
              ? "\nField Edit Mode : (Use ARROWS/HOME/END/INSERT/DELETE/ALT-DELETE/BACKSPACE Keys)"
              : "\nField Edit Mode :");
    print_bracketed(dos::format("\n[%3d]", field + 1), Ink::label, Ink::normal);
    prompt(dos::format(" %10s : ", info.name));
}

// These three give the value to store, or nothing when the field is to stay as it is.
std::optional<std::string> edit_memo() {
    std::string value;
    if (check(store_memo(edit_memo_text(), value), quiet_report)) return value;
    wait_after_failure();
    return std::nullopt;
}

// A stored date that is none, a blank one among them, is edited as it is stored.
Prefill date_prefill(const std::string& stored) {
    const ShownDate shown = shown_date(stored);
    if (shown.valid) return {shown.text};
    return {std::string(dos::without_padding(stored)), shown.text};
}

// A refused value leaves the field as it is, once the message has been read.
std::nullopt_t refuse_after(std::string_view message) {
    print(Ink::warning, "%s", message);
    ask_key("\n            *** Press Any Key to Continue ***");
    return std::nullopt;
}

std::optional<std::string> edit_date(const dbase::field_info& info, const std::string& stored) {
    const TypedLine typed = edit_typed_line(line_format_of(info), date_prefill(stored));
    if (auto date = stored_value(info, typed, stored)) return date;
    return refuse_after(
        "\n *** ERROR - Invalid Date - Try Using MM/DD/YY format ***"
        "\n(Refer to Documentation for list of supported date formats)");
}

// The box is as wide as the field, but a number typed over the one that was there can take more
// digits before or after the point than the field has places for.
std::optional<std::string> fitting_number(const dbase::field_info& info,
                                          std::optional<std::string> number) {
    if (!number || dbase::fits_field(info, *number)) return number;
    return refuse_after(dos::format("\n *** ERROR - Too Many Digits - Try No More Than %s ***",
                                    dbase::largest_fitting_number(info)));
}

// Other programs store numbers right-aligned; the box starts from the number itself, written out
// where one of them wrote it with an exponent and it fits.
std::string starting_text(const dbase::field_info& info, const std::string& stored) {
    if (!dbase::is_number_type(info.type)) return stored;
    return dbase::written_out(info, stored).value_or(std::string(dos::trim_left(stored)));
}

std::optional<std::string> edit_value(dbase::field_number field) {
    const dbase::field_info& info = field_at(field);
    if (info.type == dbase::memo_field) return edit_memo();
    const std::string stored = read_field(field);
    if (info.type == dbase::date_field) return edit_date(info, stored);

    // A value left as it was stays byte for byte, also one that the box could not give back. What
    // the editor gives is otherwise a value of the field, unless a text that was none is none still
    // after the keys: the field then stays as it is too.
    const TypedLine typed =
        edit_typed_line(line_format_of(info), Prefill{starting_text(info, stored)});
    if (typed.kept) return std::nullopt;
    const auto value = stored_value(info, typed);
    return dbase::is_number_type(info.type) ? fitting_number(info, value) : value;
}

// The record is read afresh and under the lock, so that no caller's change is undone.
bool rewrite_field(dbase::field_number field, std::string_view value) {
    const dbase::table_handle table = table_state.table_handle;
    dbase::record_number record = view_state.current_record;

    if (!check(dbase::dlock(table))) return false;
    const bool written = read_record(record) && check(dbase::dfput(table, field, value), "\n%s") &&
                         check(dbase::drput(table, record, dbase::put_mode::rewrite));
    return check(dbase::dunlock(table)) && written;
}

}  // namespace

void field_edit_mode(dbase::field_number field) {
    introduce_field(field);
    const std::optional<std::string> value = edit_value(field);
    if (value && !rewrite_field(field, *value)) wait_after_failure();
}

}  // namespace manager
