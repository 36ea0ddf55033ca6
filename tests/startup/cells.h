// The cells of the local screen as text: a line for each row, without its trailing blanks.
#pragma once

#include <string>

#include "platform/pc/video.h"

namespace test {

inline std::string screen_text() {
    std::string text;
    for (int row = 0; row < pc::video::rows; ++row) {
        for (int column = 0; column < pc::video::columns; ++column) {
            text += pc::video::cell_at({row, column}).character;
        }
        text.erase(text.find_last_not_of(' ') + 1).push_back('\n');
    }
    return text;
}

}  // namespace test
