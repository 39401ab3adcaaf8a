// library_generate FOLDER COUNT: writes COUNT generated case files below
// FOLDER/cases and indexes them into FOLDER/library.sqlite through "add
// folder", as the user would; prints how long each took and the sizes.

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "caselibrary.h"
#include "generatedcases.h"

namespace {

namespace fs = std::filesystem;

// Reads the monotonic clock, so changes to the system clock do not skew the timings; the result is
// fractional seconds.
double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Adds up regular files at any depth; this iterator overload throws if a folder cannot be read.
std::uintmax_t FolderBytes(const fs::path& folder) {
    std::uintmax_t bytes = 0;
    for (const auto& item : fs::recursive_directory_iterator(folder))
        if (item.is_regular_file()) bytes += item.file_size();
    return bytes;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: library_generate FOLDER COUNT\n";
        return 2;
    }
    const fs::path folder = argv[1];
    // An argument that is not a number parses as zero, which writes no files.
    const auto count = static_cast<std::uint32_t>(std::strtoul(argv[2], nullptr, 10));
    const fs::path cases = folder / "cases";
    const fs::path database = folder / "library.sqlite";
    // The whole folder is removed first, so earlier cases or an earlier database cannot add to the
    // counts or sizes.
    fs::remove_all(folder);
    fs::create_directories(cases);

    auto start = std::chrono::steady_clock::now();
    if (const std::string error = WriteGeneratedCases(cases.string(), 0, count); !error.empty()) {
        std::cerr << error << '\n';
        return 1;
    }
    // The operands run left to right, so the time is read before the folder walk; the size is
    // whole mebibytes, truncated.
    std::cout << "case files written: " << count << " in " << Seconds(start) << " s, "
              << FolderBytes(cases) / 1024 / 1024 << " MB\n";

    start = std::chrono::steady_clock::now();
    TCaseLibrary::TOpened opened = TCaseLibrary::Open(database.string());
    if (!opened.Library) {
        std::cerr << opened.Message << '\n';
        return 1;
    }
    const TIndexingCount indexed = opened.Library->AddFolder(cases.string());
    const double seconds = Seconds(start);
    // The library is closed before its files are measured; the -wal and -shm files are counted
    // only when they exist, and a missing one just sets the error code.
    opened.Library.reset();
    std::cout << "indexed: " << indexed.Indexed << " (refused " << indexed.Refused << ") in "
              << seconds << " s, " << indexed.Indexed / seconds << " files/s\n";
    std::uintmax_t bytes = 0;
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::error_code error;
        const std::uintmax_t size = fs::file_size(database.string() + suffix, error);
        if (!error) bytes += size;
    }
    std::cout << "database: " << bytes / 1024.0 / 1024.0 << " MB (no thumbnails)\n";
    // Exits with 1 if any case was not indexed, for instance when some were refused.
    return indexed.Indexed == static_cast<int>(count) ? 0 : 1;
}
