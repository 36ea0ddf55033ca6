// The local ANSI interpreter: it acts out, on the text console, what the caller is being sent.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/dos/file.h"
#include "platform/pc/video.h"

namespace door {

inline constexpr int max_ansi_params = 15;

struct AnsiContext {
    std::string_view ansi_text_ptr;  // the rest of the text being printed
    std::string ansi_sequence;       // after `ansi_dispatch`, what the caller is to get

    std::array<std::string, max_ansi_params> ansi_params;
    int ansi_param_count = 0;

    int ansi_saved_row = 0;
    int ansi_saved_col = 0;
    pc::video::Attribute ansi_attr = 0;
    bool ansi_line_wrap = true;  // only noted: the local screen always wraps

    // While a screen file is sent, a sequence that the text cuts off goes on in that file.
    bool ansi_from_file = false;
    dos::File* ansi_file_handle = nullptr;
};

inline AnsiContext ansi_context;

// Call it with `ansi_text_ptr` just past an ESC. It takes the rest of the sequence from there, acts
// it out, and replaces `ansi_sequence` with the whole of it, ESC included; with the answer to a
// position request; or, for a colour while colours are off, with nothing.
void ansi_dispatch(bool colours_on);

// Only collects the sequence. False when it is none, or is abandoned.
bool ansi_parse();

// ESC[K, ESC[s and ESC[u. They act only while `ansi_param_count` is 0.
void ansi_erase_line();
void ansi_save_position();
void ansi_restore_position();

}  // namespace door
