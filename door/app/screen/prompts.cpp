#include "door/app/screen/prompts.h"

#include <cstdlib>

#include "door/app/startup/error_log.h"
#include "platform/dos/text.h"

namespace door {
namespace {

constexpr std::size_t max_prompt_bytes = 10'000;
constexpr std::size_t max_prompts = 350;

std::vector<std::string> prompt_table;

[[noreturn]] void give_up(std::string_view task) {
    error_report(task);
    std::exit(EXIT_FAILURE);
}

}  // namespace

void load_prompts() {
    dos::File file = open_shared_read("prompts.dat");
    if (!file) give_up("I can't OPEN PROMPTS.DAT and can't go on without it...");

    const std::string text = read_or_zero(file, max_prompt_bytes);
    if (text.empty()) give_up("I can't READ PROMPTS.DAT and can't go on without it...");

    prompt_table = split_lines(text, max_prompts);
}

std::string_view prompt(Prompt which) {
    const auto line = static_cast<std::size_t>(which);
    return line < prompt_table.size() ? prompt_table[line] : std::string_view();
}

dos::File open_shared_read(std::string_view name) {
    return dos::File(name, {.access = dos::Access::read, .sharing = dos::Sharing::deny_none});
}

std::string read_or_zero(dos::File& file, std::size_t limit) {
    return file.read_up_to(limit).value_or("");
}

// A bare LF stays in its line, which is how a prompt can span two lines of the screen.
std::vector<std::string> split_lines(std::string_view text, std::size_t max_lines) {
    const std::vector<std::string_view> lines =
        dos::text_lines(text, dos::BareLineFeed::stays_in_line, max_lines);
    return {lines.begin(), lines.end()};
}

}  // namespace door
