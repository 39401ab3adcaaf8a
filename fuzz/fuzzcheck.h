#pragma once
// What every fuzz target shares: a check that stops the run with a message, and files
// in a folder of the target's own.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

// Stops the run when the condition fails; libFuzzer keeps the input as a reproducer.
#define FUZZ_CHECK(condition)                                                                  \
    do {                                                                                       \
        if (!(condition)) {                                                                    \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                      \
        }                                                                                      \
    } while (false)

namespace fuzz {

// A file named `name` in a folder made for this process and removed at its end (in
// memory where the system has such a folder, since saving syncs every file).
inline std::string FilePath(std::string_view name) {
    static const std::string folder = [] {
        std::string pattern = (access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp");
        pattern += "/veltra-fuzz-XXXXXX";
        if (!mkdtemp(pattern.data())) std::abort();
        static const std::string made = pattern;
        std::atexit([] { std::filesystem::remove_all(made); });
        return pattern;
    }();
    return folder + "/" + std::string(name);
}

// Writes the bytes as the whole file and returns its path.
inline std::string WriteFile(std::string_view name, std::string_view bytes) {
    const std::string path = FilePath(name);
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

}  // namespace fuzz
