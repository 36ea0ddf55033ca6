// The text-file pager.
#pragma once

#include <string_view>

namespace door {

// Lists a file a page at a time, or without stops when NS was typed ahead. N at the More prompt and
// Ctrl-K end the listing. False, after a message, when the file cannot be opened.
bool page_text_file(std::string_view path);

}  // namespace door
