/*
 * Draws the two status rows of the local screen, one page at a time. Drawing goes through
 * `status_refresh`, which saves the screen state, opens the full window, draws the node and the
 * page, and puts everything back, so the door's own output goes on undisturbed. `status_state`
 * remembers the page in view and the sysop's choice, and its busy flag keeps one drawing from
 * starting inside another. The caller's page is the resting page; the help key steps through the
 * others and back to it.
 */
#include "door/runtime/status_area.h"

#include <string>

#include "door/runtime/call_time.h"
#include "door/runtime/door_files/pcboard_sys.h"
#include "door/runtime/door_state.h"
#include "door/runtime/local_screen.h"
#include "door/runtime/serial/serial.h"
#include "platform/dos/format.h"

namespace door {
namespace {

namespace video = pc::video;

constexpr video::Attribute text_attribute = video::attribute(video::black, video::light_grey);
constexpr video::Attribute node_attribute = video::attribute(video::light_cyan, video::black);
constexpr video::Attribute highlight_attribute = text_attribute | video::blink;

// Columns of the caller's page.
constexpr std::size_t clock_column = 69;
// This is the gap between the two times: the clock fills columns 69 to 73 and the logon time 75 to
// 79.
constexpr int sysop_next_column = 74;
constexpr std::size_t help_hint_column = 46;
constexpr std::size_t title_column = 56;
constexpr int title_width = 24;
constexpr int gap_before_flags = 10;

// Columns of the other two.
constexpr int margin_column = 3;
constexpr int port_kind_column = 20;
constexpr int modem_lines_column = 50;
constexpr int warning_column = 67;

enum class Page { caller, help_keys, com_port, sysop_next, blank };

struct StatusState {
    // Set while a page is being drawn; a second request meanwhile is dropped, not queued.
    bool status_busy = false;
    Page status_page = Page::caller;
    // Kept apart from the letter on the screen, so that a redraw of the caller's page can put the
    // letter back.
    SysopNext sysop_next_choice = SysopNext::nothing;
} status_state;

// Names and cities come from the door file, which may hold any byte: each is drawn as the glyph of
// its cell, so that nothing in them rings, moves the cursor or scrolls the screen.
void status_write(std::string_view text) {
    for (const char character : text) screen_write_cell(character);
}

void status_write_at(int row, int column, std::string_view text) {
    screen_goto(row, column);
    status_write(text);
}

void status_highlight() {
    set_attr(highlight_attribute);
}

// The node, which begins every page.

std::string node_field() {
    return door_state.node_text.empty() ? "" : door_state.node_text + ' ';
}

void status_show_node() {
    const bool no_real_node = door_state.pcb_old_layout || door_state.doorfile_generic;
    set_attr(no_real_node ? text_attribute : node_attribute);
    status_write_at(first_status_row, 1, node_field());
    // The pages rely on this: they start writing in the plain attribute without setting it
    // themselves.
    set_attr(text_attribute);
}

// The letter for the board.

enum class LetterMode { show, switch_over };

void show_sysop_next(LetterMode mode) {
    if (!door_state.screen_display || door_state.text_door_data) return;
    screen_goto(first_status_row, sysop_next_column);
    if (mode == LetterMode::switch_over) {
        const auto chosen = static_cast<char>(status_state.sysop_next_choice);
        // The screen cell itself tells whether the letter is on: choosing the letter that is
        // already shown blanks it, and another choice replaces it.
        set_sysop_next_letter(screen_read_cell() == chosen ? ' ' : chosen);
    }
    if (sysop_next_letter() != ' ') status_highlight();
    screen_write_cell(sysop_next_letter());
}

// The caller's page.

// Makes the line reach up to that column.
void pad_to(std::string& line, std::size_t column) {
    // It cuts as well as pads, so a long name or city cannot push the later columns to the right.
    line.resize(column - 1, ' ');
}

// These door files bring the security level as a text, and no PCBoard flags are shown with them.
bool other_boards_door_file() {
    return door_state.doorfile_callinfo || door_state.doorfile_doorsys ||
           door_state.doorfile_dorinfo;
}

// What follows the node, up to the very end of the row.
std::string status_line_1() {
    const DoorState& call = door_state;
    std::string line;
    if (!call.doorfile_generic) {
        line = "(" + call.baud_text + (call.error_correcting && !call.local_mode ? "E) " : ") ");
    }
    line += call.user_record_no == sysop_record_no ? sysop_name : call.caller_name;
    if (!call.user_record.city.empty()) line += " - " + call.user_record.city;
    // The node is already on the row, so its length comes off. With node "2" the field takes 2
    // columns and the line is made 66 long, filling columns 3 to 68.
    pad_to(line, clock_column - node_field().size());
    // The two times and their spaces take 12 columns, 69 to 80, which fills the row exactly.
    return line + dos::format("%-5.5s %-5.5s ", call.current_time_text, call.logon_time_text);
}

std::string security_field() {
    const DoorState& call = door_state;
    // These cases show no level at all, rather than a number that the door file did not bring.
    if (call.doorfile_generic || call.pcb_old_layout) return "";
    if (call.doorfile_pcboard && !call.pcb_users_used) return "";
    return "  Sec=" + (other_boards_door_file() ? call.security_text
                                                : std::to_string(call.user_record.security));
}

std::string flags_field() {
    std::string flags;
    if (other_boards_door_file()) return flags;
    if (door_state.caller_alarm_on) flags += "(A)";
    if (door_state.page_bell_on) flags += "(B)";
    if (door_state.printer_on) flags += "(P)";
    return flags;
}

// It stops short of the screen's last cell, so that nothing scrolls.
std::string status_line_2() {
    std::string line = door_state.start_date_text + security_field();
    line += std::string(gap_before_flags, ' ') + flags_field();
    pad_to(line, help_hint_column);
    line += "ALT-H=HELP";
    pad_to(line, title_column);
    // The title is cut to 24 characters or padded on its left, so it ends in column 79.
    return line + dos::format("%*.*s", title_width, title_width, door_state.program_title);
}

void draw_caller_page() {
    // The time is taken before the first line is built, since that line prints it.
    door_state.current_time_text = time_text();
    status_write(status_line_1());
    status_write_at(second_status_row, 1, status_line_2());
    // The first line has just put a space in the letter's cell, so switching over here brings the
    // chosen letter back. With no choice made, the stored letter is drawn as it is.
    show_sysop_next(status_state.sysop_next_choice == SysopNext::nothing ? LetterMode::show
                                                                         : LetterMode::switch_over);
}

// The other pages.

void draw_help_page() {
    status_write(" Alt ->  N=Next X=DOS H=Com port status");
    status_write_at(second_status_row, margin_column,
                    " F3=Print F4=Page F5=Shell F7=CallAlarm F8=Exit Door F9=Screen F10=Chat");
}

std::string uart_kind() {
    if (door_state.baud_text.starts_with('L')) return "N/A";
    // The burst size tells the chip: the driver sets it to `fifo_burst` only when the UART reports
    // a working FIFO, and to 1 otherwise.
    return serial_state.tx_burst == fifo_burst ? "16550A FIFO enabled" : "8250/16450";
}

void draw_com_port_page() {
    // Called for its notes, not its result: the CTS, DSR and DCD shown below are read from the
    // modem here.
    modem_status();
    const SerialState& port = serial_state;
    status_write(" DTE Baud: " + door_state.dte_rate_text);
    status_write_at(first_status_row, port_kind_column,
                    door_state.error_correcting ? " ErrCorr: Yes" : " ErrCorr: No");
    status_write_at(second_status_row, margin_column, " Carrier : " + door_state.baud_text);
    status_write_at(second_status_row, port_kind_column, " Uart   : " + uart_kind());
    status_write_at(first_status_row, modem_lines_column,
                    dos::format(" CTS: %d DCD: %d", !port.cts_low, port.dcd_state));
    status_write_at(second_status_row, modem_lines_column,
                    dos::format(" DSR: %d DTR: %d", port.dsr_state, port.dtr_state));
    // Comes after all the plain fields, so that only the warnings blink.
    status_highlight();
    if (port.xoff_held) status_write_at(second_status_row, warning_column, "FLOW");
    // The count returns to 0 once a waiting text has found room again, so this warning can go away
    // by itself at a later drawing.
    if (port.tx_overflows != 0) status_write_at(first_status_row, warning_column, "TQUEUE FULL");
}

void status_blank_rows() {
    set_attr(text_attribute);
    screen_goto(first_status_row, 1);
    // One run covers both rows except the very last cell, 159 cells on 80 columns; the corner is
    // written by a separate call.
    repeat_char(' ', 2 * video::columns - 1);
    screen_put_cell(' ');
}

// Drawing a page.

void status_begin(Page page) {
    // Set before the first change to the screen, and cleared by `status_refresh` once all is
    // restored.
    status_state.status_busy = true;
    window_open_full();
    if (page != Page::blank) status_show_node();
}

void status_refresh(Page page) {
    if (door_state.status_area_off || status_state.status_busy) return;
    // Must come before `status_begin`, which already changes the window and the attribute.
    const ScreenState before = save_screen_state();
    status_begin(page);
    switch (page) {
        case Page::caller: draw_caller_page(); break;
        case Page::help_keys: draw_help_page(); break;
        case Page::com_port: draw_com_port_page(); break;
        case Page::sysop_next: show_sysop_next(LetterMode::switch_over); break;
        case Page::blank: status_blank_rows(); break;
    }
    window_restore();
    // Follows `window_restore`, so that the saved state has the last word.
    restore_screen_state(before);
    status_state.status_busy = false;
    // From now on a terminal too short for the whole screen shows these rows at its bottom.
    pc::video::keep_bottom_rows_in_view(status_rows);
}

bool status_can_be_drawn() {
    return door_state.screen_display && !door_state.status_area_off && !status_state.status_busy;
}

void turn_to(Page page) {
    // The page is remembered even if `status_refresh` then declines to draw it.
    status_state.status_page = page;
    status_refresh(page);
}

Page page_after(Page page) {
    if (page == Page::caller) return Page::help_keys;
    return page == Page::help_keys ? Page::com_port : Page::caller;
}

}  // namespace

void status_update() {
    if (status_can_be_drawn()) turn_to(Page::caller);
    // The tick counts as handled even when nothing could be drawn.
    door_state.minute_tick = false;
}

void status_clear() {
    if (!status_can_be_drawn()) return;
    // Goes past `turn_to`, so the remembered page survives the blanking and `status_help_key` can
    // still step on from it.
    status_refresh(Page::blank);
    door_state.minute_tick = false;
}

void status_help_key() {
    if (!status_can_be_drawn()) return;
    // The help and port pages write only some of the cells, so the old page would show through
    // without this. The caller's page covers the rows itself.
    status_clear();
    turn_to(page_after(status_state.status_page));
}

void set_sysop_next(SysopNext choice) {
    status_state.sysop_next_choice = choice;
    // Only the node and the letter are drawn now, but the next help key starts again from the
    // caller's page.
    status_state.status_page = Page::caller;
    status_refresh(Page::sysop_next);
}

void forget_sysop_next_choice() {
    // The letter already stored and shown stays; later drawings of the caller's page just repeat
    // it.
    status_state.sysop_next_choice = SysopNext::nothing;
}

bool status_busy() {
    return status_state.status_busy;
}

}  // namespace door
