// KIVVEX and ZORNAL, whole, on the tests' host, where their pauses cost nothing.
//
// Each run is a child process, since a program ends through std::exit and leaves its state behind.
// It is a fault if the program does not end by itself once the keys are used up.
#pragma once

#include <string>
#include <vector>

#include "bench/fuzz/harness/keys.h"
#include "tests/support/scratch.h"

namespace fuzz {

enum class Typist { caller, sysop };

// The caller hangs up after the last key. Only a local call can name files outside the board.
void run_door(const test::Scratch& board, const Keys& keys, Typist typist = Typist::caller,
              std::vector<std::string> arguments = {"KALDRO", "1"});

// The terminal goes away after the last key.
void run_manager(const test::Scratch& board, const std::string& table, const Keys& keys);

}  // namespace fuzz
