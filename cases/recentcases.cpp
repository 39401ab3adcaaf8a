#include "recentcases.h"

#include <algorithm>
#include <fstream>

#include "safefile.h"

TRecentCases::TRecentCases(std::string path) : file_(std::move(path)) {
    std::ifstream in(file_, std::ios::binary);
    for (std::string line; paths_.size() < kMaximum && std::getline(in, line);)
        if (!line.empty() && std::ranges::find(paths_, line) == paths_.end())
            paths_.push_back(line);
}

bool TRecentCases::Add(const std::string& path) {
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
    std::string text;
    for (const std::string& path : paths_) text += path + '\n';
    return safefile::ReplaceFileContents(file_, text).Ok();
}
