#pragma once
// The result file as the save dialog offers it: RTF under a .doc or .rtf
// name, plain text under a .txt name. Qt-free.

#include <array>
#include <string>
#include <string_view>

#include "resultdocument.h"
#include "subject.h"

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
// appended, unless its file name already ends in exactly one of the three
// extensions, which it keeps whatever the entry ("итог.rtf" under "TXT" stays
// "итог.rtf"; case-sensitive: "итог.DOC" under "Microsoft Word" becomes
// "итог.DOC.doc").
std::string CompleteSaveName(const std::string& name, int filterIndex);

// The name the save dialog suggests, without an extension: the subject's
// surname (or "Результат" when there is none) and the date of the test,
// with the characters a file name cannot hold replaced by "-".
std::string SuggestedFileName(const TSubject& subject, std::string_view date);

enum class TResultFormat { Rtf, Text };

// The format a completed name is written in: plain text under ".txt", RTF
// under any other name.
TResultFormat FormatOfName(const std::string& name);

// The whole content of a result file of that format.
std::string ResultFileBytes(const TResultDocument& document, TResultFormat format);

// Makes `bytes` the whole content of the file at `path` without losing the
// old content on a failure (see safefile.h: a new file beside it replaces the
// old one once complete, or the file is rewritten in place after a backup
// copy where that keeps its owner, group and links). A link keeps pointing at
// its file, a link that names no file is an error, and a file the user may
// not write stays untouched. Returns the failure in words, empty on success.
std::string ReplaceFileContents(const std::string& path, std::string_view bytes);
