// The ways from the console and the ANSI driver to whoever reads their output.
#pragma once

#include <string_view>

#include "platform/pc/video.h"

namespace dos {

// From now on what is drawn also goes to the host's standard output, as plain text.
void start_transcript();
void transcribe(std::string_view text);

}  // namespace dos

// The video BIOS, called through its vector so that a hook sees every call.
namespace dos::bios {

pc::video::Position cursor();
void move_cursor(pc::video::Position position);
void write_cells(pc::video::Cell cell, int count);  // the cursor stays
void teletype(char character);
void scroll_up(pc::video::Area area, int lines, pc::video::Attribute fill);

}  // namespace dos::bios
