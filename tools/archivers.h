// The four archivers, and how the host's programs stand in for them.
#pragma once

#include <cstddef>
#include <string_view>

#include "tools/host_program.h"

namespace tools {

// A program and the words that come before the archive's name and those of the members.
struct ArchiveCommand {
    HostProgram program;
    std::string_view words[3];
};

struct Archiver {
    std::string_view name;
    std::string_view extension;
    ArchiveCommand add;
    ArchiveCommand extract;
    std::size_t max_member_length = 200;

    // Near the start of every archive, for a program that would write over any other file.
    std::string_view signature = {};
};

inline constexpr Archiver archivers[] = {
    {.name = "PKZIP.EXE",
     .extension = ".ZIP",
     .add = {{"zip", "zip"}, {"-X"}},
     .extract = {{"unzip", "unzip"}, {"-q"}}},
    {.name = "ARJ.EXE",
     .extension = ".ARJ",
     .add = {{"arj", "arj"}, {"a", "-y", "-i"}},
     .extract = {{"arj", "arj"}, {"e", "-y", "-i"}}},
    {.name = "LHA.EXE",
     .extension = ".LZH",
     .add = {{"jlha", "jlha-utils"}, {"a"}},
     .extract = {{"jlha", "jlha-utils"}, {"xq"}},
     .signature = "-lh"},
    // Given a longer name, arc asks whether to cut it, and never stops asking.
    {.name = "PKARC.EXE",
     .extension = ".ARC",
     .add = {{"arc", "arc"}, {"a"}},
     .extract = {{"arc", "arc"}, {"xn"}},
     .max_member_length = 12},
};

}  // namespace tools
