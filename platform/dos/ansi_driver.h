// The ANSI console driver behind DOS character output.
//
// It acts out cursor moves (A B C D H f s u), erasing (J K) and colours (m). Any other sequence is
// swallowed: above all, no text can redefine a key or make the console type an answer.
#pragma once

#include "platform/pc/video.h"

namespace dos::ansi_driver {

void put(char character);

// The attribute after one code of a colour sequence; a code that is not known changes nothing.
pc::video::Attribute with_rendition(pc::video::Attribute attribute, int code);

}  // namespace dos::ansi_driver
