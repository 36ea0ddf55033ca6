// A board's directory, and the outside programs run in it as the door runs them.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

#include "tests/support/program.h"
#include "tests/support/scratch.h"

namespace test {

// Every byte value, and nothing that packs well.
inline std::string noise(std::size_t size) {
    std::mt19937 random(size);
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

class ToolTest : public testing::Test {
protected:
    ToolTest() {
        std::filesystem::create_directory(board.path("node1"));
        std::filesystem::create_directory(board.path("attach"));
    }

    Launch launch(std::vector<std::string> command, Line line = Line::none) const {
        command[0].insert(0, BUILD_DIR "/libexec/kivvex/");
        return {command, board.path(), environment, Console::none, line};
    }

    int run(const std::vector<std::string>& command) {
        Program tool(launch(command));
        const int exit_code = tool.finish();
        said = tool.errors();
        return exit_code;
    }

    // A shell script that comes first on PATH.
    void impersonate(const std::string& name, const std::string& script) {
        elsewhere.write("bin/" + name, "#!/bin/sh\n" + script + "\n");
        std::filesystem::permissions(elsewhere.path("bin/" + name),
                                     std::filesystem::perms::owner_all);
        environment = {"PATH=" + elsewhere.path("bin") + ":/usr/bin:/bin"};
    }

    Scratch board;
    Scratch elsewhere;
    std::vector<std::string> environment;
    std::string said;
};

}  // namespace test
