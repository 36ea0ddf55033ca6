// The ANSI console driver behind DOS character output.
//
// It acts out cursor moves (A B C D H f s u), erasing (J K) and colours (m). Any other sequence is
// swallowed: above all, no text can redefine a key or make the console type an answer.
#pragma once

namespace dos::ansi_driver {

void put(char character);

}  // namespace dos::ansi_driver
