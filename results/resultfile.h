#pragma once
// The result file as the save dialog offers it: one RTF stream under a .doc,
// .rtf or .txt name. Qt-free.

#include <array>
#include <string>
#include <string_view>

struct TSaveFilter {
    const char* Caption;
    const char* Extension;  // dot included
};

// The save dialog's entries in order; the dialog numbers them from 1.
inline constexpr std::array<TSaveFilter, 3> kSaveFilters{{
    {"Microsoft Word", ".doc"},
    {"RTF", ".rtf"},
    {"TXT", ".txt"},
}};

// The chosen name with the extension of filter entry `filterIndex` (1..3)
// appended, unless its file name already ends in exactly that extension
// (case-sensitive: "итог.DOC" under "Microsoft Word" becomes "итог.DOC.doc").
std::string CompleteSaveName(const std::string& name, int filterIndex);

// Makes `bytes` the whole content of the file at `path` without losing the
// old content on a failure (see safefile.h: a new file beside it replaces the
// old one once complete, or the file is rewritten in place after a backup
// copy where that keeps its owner, group and links). A link keeps pointing at
// its file, a link that names no file is an error, and a file the user may
// not write stays untouched. Returns the failure in words, empty on success.
std::string ReplaceFileContents(const std::string& path, std::string_view bytes);
