#pragma once
// Reads an RTF file back with pandoc, a second reader that shares nothing
// with our writer and ignores the stream's code page: the text of every
// paragraph that has any, white space collapsed.

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

inline bool PandocAvailable() { return std::filesystem::exists(PANDOC_EXECUTABLE); }

// Runs pandoc to plain text without wrapping; nothing when it fails.
inline std::optional<std::vector<std::string>> ReadWithPandoc(const std::filesystem::path& file) {
    const std::string command = std::string(PANDOC_EXECUTABLE) +
                                " --from=rtf --to=plain --wrap=none '" + file.string() +
                                "' 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return std::nullopt;
    std::string text;
    char buffer[4096];
    while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe.get())) text.append(buffer, n);
    if (pclose(pipe.release()) != 0) return std::nullopt;
    std::vector<std::string> paragraphs;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string collapsed;
        for (std::string word; words >> word;) collapsed += (collapsed.empty() ? "" : " ") + word;
        if (!collapsed.empty()) paragraphs.push_back(collapsed);
    }
    return paragraphs;
}
