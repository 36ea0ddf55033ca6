#include "platform/dos/screen_access.h"

#include "platform/pc/interrupts.h"
#include "platform/pc/machine.h"

namespace dos {
namespace {

bool transcribing = false;

}  // namespace

void start_transcript() {
    transcribing = true;
}

void transcribe(std::string_view text) {
    if (transcribing) pc::write_plain_output(text);
}

}  // namespace dos

namespace dos::bios {
namespace {

std::uint8_t byte(int value) {
    return static_cast<std::uint8_t>(value);
}

pc::Registers call(const pc::Registers& registers) {
    return pc::call_interrupt(pc::video_vector, registers);
}

}  // namespace

pc::video::Position cursor() {
    const pc::Registers answer = call({.ah = pc::video::bios_get_cursor});
    return {.row = answer.dh, .column = answer.dl};
}

void move_cursor(pc::video::Position position) {
    call({.ah = pc::video::bios_set_cursor, .dh = byte(position.row), .dl = byte(position.column)});
}

void write_cells(pc::video::Cell cell, int count) {
    pc::Registers registers = {
        .ah = pc::video::bios_write_cell, .al = byte(cell.character), .bl = cell.attribute};
    registers.set_cx(count);
    call(registers);
}

void teletype(char character) {
    call({.ah = pc::video::bios_teletype, .al = byte(character)});
}

void scroll_up(pc::video::Area area, int lines, pc::video::Attribute fill) {
    call({.ah = pc::video::bios_scroll_up,
          .al = byte(lines),
          .bh = fill,
          .ch = byte(area.top),
          .cl = byte(area.left),
          .dh = byte(area.bottom),
          .dl = byte(area.right)});
}

}  // namespace dos::bios
