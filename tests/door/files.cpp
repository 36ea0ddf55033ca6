/*
 * Plays the caller's side of file transfers and gathers what they and the door leave behind, in
 * forms that a test can compare. Transfers and unpacking run real programs in scratch directories,
 * and `files_in` turns the resulting directory into a map of contents by name.
 */
#include "tests/door/files.h"

#include <cstdlib>
#include <random>
#include <sstream>

namespace test {

namespace fs = std::filesystem;

std::string binary_content() {
    std::string content(20 * 1024, '\0');
    std::mt19937 random(1);
    for (char& byte : content) byte = static_cast<char>(random());
    // Twelve bytes replace twelve, so the length stays 20480. A zero byte among them would end the
    // literal early and shorten the content.
    return content.replace(0, 12, "\x18\x18\x18\x18\x18\x11\x13\x0B\r\n\x1A\xFF");
}

Files files_in(const fs::path& directory) {
    Files files;
    for (const auto& entry : fs::directory_iterator(directory)) {
        // Subdirectories are not entered; the "/" only shows that one is there.
        files[entry.path().filename()] = entry.is_directory() ? "/" : read_file(entry.path());
    }
    return files;
}

void upload(Peer& caller, const Files& files, std::vector<std::string> sender) {
    const Scratch home;
    for (const auto& [name, content] : files) {
        home.write(name, content);
        // The "./" keeps a name that begins with a dash from being read as an option.
        sender.push_back("./" + name);
    }
    caller.expect("Start your upload").expect(".\r\n");
    EXPECT_EQ(caller.hand_to(sender, home.path()), 0);
}

Files download(Peer& caller, const std::vector<std::string>& receiver) {
    const Scratch home;
    caller.expect("Start your download").expect(".\r\n");
    EXPECT_EQ(caller.hand_to(receiver, home.path()), 0);
    return files_in(home.path());
}

Files unpack(const fs::path& archive, std::string format) {
    // The keys are matched exactly, with dot and capitals: `at` throws for any other format.
    const std::map<std::string, std::vector<std::string>> unpackers = {{".ZIP", {"unzip"}},
                                                                       {".ARJ", {"arj", "e"}},
                                                                       {".LZH", {"lha", "e"}},
                                                                       {".ARC", {"arc", "e"}}};
    if (format.empty()) format = archive.extension();
    const Scratch place;
    fs::copy_file(archive, place.path("A" + format));
    // Unpacking in a directory of its own keeps the copied archive out of the result.
    fs::create_directory(place.path("out"));

    std::vector<std::string> command = unpackers.at(format);
    command.push_back("../A" + format);
    output_of(command, place.path("out"));
    return files_in(place.path("out"));
}

std::vector<std::string> logged_tasks(const Board& board) {
    constexpr std::string_view label = "Task : ";
    std::vector<std::string> tasks;
    std::istringstream log(board.error_log());
    // Lines end in \r\n: reading stops at \r, and `std::ws` drops the \n left over, along with
    // indents and blank lines.
    for (std::string line; std::getline(log >> std::ws, line, '\r');) {
        if (line.starts_with(label)) tasks.push_back(line.substr(label.size()));
    }
    return tasks;
}

Launch with_script(const Board& board, const std::string& name, const std::string& script) {
    board.write("bin/" + name, "#!/bin/sh\n" + script + "\n");
    fs::permissions(board.path("bin/" + name), fs::perms::owner_all);
    Launch launch = board.door();
    // The script's directory comes first, so it hides a program of the same name while others are
    // still found.
    launch.environment.push_back("PATH=" + board.path("bin") + ":" + std::getenv("PATH"));
    return launch;
}

}  // namespace test
