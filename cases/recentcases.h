#pragma once
// The last case files opened or saved, newest first, kept in a small UTF-8
// text file (one path a line). Qt-free.

#include <string>
#include <vector>

class TRecentCases {
  public:
    static constexpr std::size_t kMaximum = 10;

    // Reads the list kept at path; a missing or unreadable file is an empty list.
    explicit TRecentCases(std::string path);

    const std::vector<std::string>& Paths() const { return paths_; }

    // The path goes to the top (once), the oldest beyond the maximum drops
    // off, and the list is written back, its folder made where missing. Returns false when it could
    // not be written.
    bool Add(const std::string& path);
    // A file that no longer opens leaves the list.
    bool Remove(const std::string& path);

  private:
    bool Store() const;

    std::string file_;
    std::vector<std::string> paths_;
};
