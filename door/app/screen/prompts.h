// PROMPTS.DAT, which holds every text of the dialogue.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "door/app/screen/prompt_names.h"
#include "platform/dos/file.h"

namespace door {

// Reads the file from the current directory, and ends the program if it cannot.
void load_prompts();

// A prompt that the file lacks is empty.
std::string_view prompt(Prompt which);

// These two serve chain.txt as well.
dos::File open_shared_read(std::string_view name);
std::string read_or_zero(dos::File& file, std::size_t limit);  // empty when the read fails

// Only CR LF and 1Ah LF end a prompt.
std::vector<std::string> split_lines(std::string_view text, std::size_t max_lines);

}  // namespace door
