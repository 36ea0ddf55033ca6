#include "platform/dos/standard_output.h"

#include "platform/dos/text.h"
#include "platform/pc/interrupts.h"

namespace dos {
namespace {

constexpr std::size_t max_write_size = 0xFFFF;  // what CX can count

}  // namespace

void put_character(char character) {
    pc::call_interrupt(pc::dos_vector,
                       {.ah = output_character, .dl = static_cast<std::uint8_t>(character)});
}

void write_text(std::string_view text) {
    const std::string bytes = with_dos_line_ends(text);
    for (std::size_t start = 0; start < bytes.size(); start += max_write_size) {
        pc::Registers registers = {.ah = write_to_handle, .bl = standard_output_handle};
        registers.text = std::string_view(bytes).substr(start, max_write_size);
        registers.set_cx(registers.text.size());
        pc::call_interrupt(pc::dos_vector, registers);
    }
}

}  // namespace dos
