// A door that only runs a program: dos_probe run|shell DIRECTORY PROGRAM [ARGUMENT]...
#include "platform/dos/console.h"
#include "platform/dos/file.h"
#include "platform/dos/path.h"
#include "platform/dos/program.h"
#include "platform/dos/system.h"

int main(int argc, char* argv[]) {
    dos::boot(pc::Role::door);
    dos::change_directory(argv[2]);
    // Stays open while the program runs, so a child that inherited it would show TABLE among its
    // descriptors.
    const dos::File table("TABLE", {dos::Access::write, dos::Creation::when_missing});
    dos::console::write("Before the program\r\n");

    const bool shell = std::string_view(argv[1]) == "shell";
    const int result =
        shell ? dos::run_interactive(argv[3]) : dos::run_program(argv[3], {argv + 4, argv + argc});
    dos::console::print("Result %d, error %d\r\n", result, result < 0 ? dos::error_number() : 0);
    // Keeps the door alive after a shell, so that its repainted screen can be examined.
    if (shell) dos::console::read_key();
    // A result of -1 leaves the process as exit status 255.
    return result;
}
