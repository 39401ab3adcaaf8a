/*
 * Completes and classifies result file names, and produces and writes the file bytes, with
 * kSaveFilters as the one list of extensions.
 */
#include "resultfile.h"

#include <algorithm>

#include "rtfwriter.h"
#include "safefile.h"

namespace {

// The file name's text from its last dot on; empty without a dot.
std::string ExtensionOf(const std::string& name) {
    // Without a slash, find_last_of returns npos and the + 1 wraps to 0; a dot before the last
    // slash, as in "a.b/c", gives no extension.
    const std::size_t nameStart = name.find_last_of('/') + 1;
    const std::size_t dot = name.rfind('.');
    return dot != std::string::npos && dot >= nameStart ? name.substr(dot) : std::string();
}

}  // namespace

std::string CompleteSaveName(const std::string& name, int filterIndex) {
    const std::string extension = ExtensionOf(name);
    for (const TSaveFilter& filter : kSaveFilters) {
        if (extension == filter.Extension) return name;
    }
    return name +
           kSaveFilters[static_cast<std::size_t>(std::clamp(filterIndex, 1, 3) - 1)].Extension;
}

std::string SuggestedFileName(const TSubject& subject, std::string_view date) {
    const bool named = !subject.Surname.empty() && subject.Surname != kNoData;
    std::string name =
        (named ? subject.Surname : std::string("Результат")) + " " + std::string(date);
    for (char& c : name) {
        // The cast keeps the bytes of multibyte UTF-8 characters, all 0x80 or above, out of the
        // control-character test.
        if (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20) c = '-';
    }
    return name;
}

TResultFormat FormatOfName(const std::string& name) {
    // kSaveFilters[2] is the ".txt" entry.
    return ExtensionOf(name) == kSaveFilters[2].Extension ? TResultFormat::Text
                                                          : TResultFormat::Rtf;
}

std::string ResultFileBytes(const TResultDocument& document, TResultFormat format) {
    return format == TResultFormat::Text ? PlainText(document) : WriteRtf(document);
}

std::string ReplaceFileContents(const std::string& path, std::string_view bytes) {
    const safefile::TReplaceResult result = safefile::ReplaceFileContents(path, bytes);
    return result.Ok() ? std::string() : result.Message();
}
