// A target under libFuzzer. Its seeds go into the corpus directory, which is the last argument.
#include <cstdint>
#include <filesystem>

#include "bench/fuzz/harness/target.h"
#include "tests/support/scratch.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::filesystem::path corpus = (*argv)[*argc - 1];
    if (!std::filesystem::is_directory(corpus)) return 0;

    int number = 0;
    for (const std::string& seed : fuzz::seeds()) {
        test::write_file(corpus / ("seed-" + std::to_string(++number)), seed);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    fuzz::try_input({reinterpret_cast<const char*>(bytes), size});
    return 0;
}
