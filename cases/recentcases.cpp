/*
 * Keeps the recent-case list in memory and writes it out after every change. The constructor reads
 * one path a line, skipping empty and repeated lines, and stops at kMaximum. Add and Remove edit
 * the vector, then Store rewrites the whole file through the safe replacement.
 */
#include "recentcases.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "safefile.h"

TRecentCases::TRecentCases(std::string path) : file_(std::move(path)) {
    std::ifstream in(file_, std::ios::binary);
    for (std::string line; paths_.size() < kMaximum && std::getline(in, line);)
        if (!line.empty() && std::ranges::find(paths_, line) == paths_.end())
            paths_.push_back(line);
}

bool TRecentCases::Add(const std::string& path) {
    // Erasing first keeps each path once: adding the third path again moves it to the top instead
    // of listing it twice.
    std::erase(paths_, path);
    paths_.insert(paths_.begin(), path);
    if (paths_.size() > kMaximum) paths_.resize(kMaximum);
    return Store();
}

bool TRecentCases::Remove(const std::string& path) {
    std::erase(paths_, path);
    return Store();
}

bool TRecentCases::Store() const {
    // A failure to make the folder shows as the failure to write the file.
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(file_).parent_path(), ignored);
    std::string text;
    for (const std::string& path : paths_) text += path + '\n';
    return safefile::ReplaceFileContents(file_, text).Ok();
}
