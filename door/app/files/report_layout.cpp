/*
 * Cuts a report format into pieces that Report can print for record after record without parsing
 * again. LayoutBuilder takes either the text of a format file, in which placeholders stand for
 * values and labels, or the table's fields in order for the built-in layout. Labels become plain
 * text at once, while values and memos stay as field numbers to be read for each record.
 * wrapped_memo is separate and serves the printing of memos.
 */
#include "door/app/files/report_layout.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "door/app/entry/link_table.h"
#include "door/app/screen/output.h"
#include "door/app/screen/prompts.h"
#include "door/app/startup/error_log.h"
#include "platform/dos/format.h"
#include "platform/dos/text.h"

namespace door {
namespace {

using Kind = ReportPiece::Kind;

constexpr std::string_view value_tag = "@#";
constexpr std::string_view label_tag = "@NAMEOF#";
constexpr std::size_t field_digits = 3;

// A bare LF ends a line as well as CR LF does.
std::string with_report_line_ends(std::string_view text) {
    std::string lines;
    for (const char character : text) {
        // A\nB becomes A\r\nB, and A\r\nB stays as it is.
        if (character == '\n' && !lines.ends_with('\r')) lines += '\r';
        lines += character;
    }
    return lines;
}

// Takes a placeholder off the front of the text, with the one character that follows it.
std::optional<dbase::field_number> take_placeholder(std::string_view& text, std::string_view tag) {
    // Without a match the text is left untouched, so another tag can be tried on it.
    if (!dos::equal_ignoring_case(text.substr(0, tag.size()), tag)) return std::nullopt;

    const std::string_view digits = text.substr(tag.size(), field_digits);
    const bool numbered = !digits.empty() && dos::is_digit(digits.front());
    // Three places and one more character go, whether or not they are digits; the minimum covers a
    // placeholder at the very end of the text.
    text.remove_prefix(std::min(text.size(), tag.size() + field_digits + 1));
    // Formats count fields from 1 and the table from 0: @#012 gives 11. Without a leading digit
    // the result is -1, a field that no table has.
    return (numbered ? dos::text_to_long(digits) : 0) - 1;
}

// Gathers the pieces in order. It holds the fields by reference, so they must outlive it; the
// finished layout has its own copies of all text and does not need them.
class LayoutBuilder {
public:
    LayoutBuilder(const std::vector<dbase::field_info>& fields, int label_width)
        : fields_(fields), label_width_(label_width) {}

    void add(Kind kind, dbase::field_number field = 0) { layout_.push_back({kind, field}); }

    void add_text(std::string_view text) {
        // Neighbouring texts are joined into one piece, so a label melts into the text around it.
        if (layout_.empty() || layout_.back().kind != Kind::text) add(Kind::text);
        layout_.back().text += with_report_line_ends(text);
    }

    void add_label(dbase::field_number field) {
        // A label for an unknown field is dropped without a word, whereas a value for one stays in
        // the layout and fails when it is printed.
        if (!has(field)) return;
        add_text(dos::format("%-*s", label_width_, field_label(field, fields_[field])));
    }

    void add_template(std::string_view rest) {
        while (!rest.empty()) {
            if (const auto value = take_placeholder(rest, value_tag)) {
                add(is_memo(*value) ? Kind::memo : Kind::value, *value);
            } else if (const auto label = take_placeholder(rest, label_tag)) {
                add_label(*label);
            } else {
                // The search starts at 1 so that an @ that begins no placeholder passes as text.
                // From 0 it would find that same @, take nothing and loop for ever. In me@home
                // @#001. the texts are me and @home with its blank, then comes field 0.
                const std::string_view text = rest.substr(0, rest.find('@', 1));
                add_text(text);
                rest.remove_prefix(text.size());
            }
        }
    }

    void add_every_field() {
        add(Kind::record_heading);
        for (dbase::field_number field = 0; has(field); ++field) add_field(field);
        // The closing prompt goes through the template code, so it may hold placeholders of its
        // own.
        add_template(dos::format("\r\n%s", prompt(Prompt::report_end)));
    }

    // Moves the pieces out, so the builder is finished after this call.
    ReportLayout take() { return std::move(layout_); }

private:
    bool has(dbase::field_number field) const { return field >= 0 && field < std::ssize(fields_); }

    bool is_memo(dbase::field_number field) const {
        return has(field) && fields_[field].type == dbase::memo_field;
    }

    void add_field(dbase::field_number field) {
        if (is_memo(field)) {
            add(Kind::memo_heading, field);
            add(Kind::memo, field);
        } else {
            add_text("\r\n");
            add_label(field);
            add_text(": ");
            add(Kind::value, field);
        }
    }

    const std::vector<dbase::field_info>& fields_;
    int label_width_;
    ReportLayout layout_;
};

std::optional<std::string> read_format_file(std::string_view name) {
    dos::File file = open_shared_read(name);
    if (!file) {
        error_report("Trying to Open Report Format file during print_rec()");
        return std::nullopt;
    }
    auto text = file.read_up_to(std::numeric_limits<std::size_t>::max());
    if (!text) error_report("Trying to Read Report Format file during print_rec()");
    return text;
}

}  // namespace

std::optional<ReportLayout> load_report_layout(std::string_view format_name,
                                               dbase::table_handle table,
                                               const TableDescription& description) {
    LayoutBuilder builder(description.fields, max_label_width(table));
    if (format_name.empty()) {
        builder.add_every_field();
    } else if (const auto format = read_format_file(format_name)) {
        builder.add_template(*format);
    } else {
        return std::nullopt;
    }
    return builder.take();
}

// Each round takes at least one character off the memo, so the loop ends. A remainder that is
// shorter than a line and has no line feed is added without a line end.
std::string wrapped_memo(std::string_view memo) {
    std::string lines;
    while (!memo.empty()) {
        std::string_view line = memo.substr(0, line_width);
        std::size_t taken = line.size();
        if (const std::size_t line_feed = line.find('\n'); line_feed != line.npos) {
            line = line.substr(0, line_feed);
            // The line feed is taken from the memo but not copied, since the line end is added
            // below.
            taken = line_feed + 1;
        } else if (line.size() < line_width) {
            return lines.append(line);
        } else if (const std::size_t blank = line.rfind(' '); blank < line.size() - 1) {
            line = line.substr(0, blank);
            taken = blank + 1;
        }
        // A memo line that ended in CR LF still has its CR here, and needs just the LF.
        lines.append(line).append(line.ends_with('\r') ? "\n" : "\r\n");
        memo.remove_prefix(taken);
    }
    return lines;
}

}  // namespace door
