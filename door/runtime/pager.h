// The text-file pager.
#pragma once

#include <string_view>

namespace door {

// Lists a file a page at a time, or without stops when NS was typed ahead. N at the More prompt and
// Ctrl-K end the listing. Gives 0, or `pager_cannot_open` after a message when the file cannot be
// opened.
inline constexpr int pager_cannot_open = 1;
int page_text_file(std::string_view path);

}  // namespace door
