#include "namelist.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>

#include "cp1251.h"
#include "safefile.h"
#include "utf8.h"

namespace {

// Whether the Windows-1251 reading of the bytes is text of letters: every
// byte beyond ASCII stands for a Cyrillic letter of the code page.
bool IsCp1251Letters(std::string_view bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char byte) {
        const char32_t c = cp1251::ToUnicode(static_cast<unsigned char>(byte));
        return c < 0x80 || (c >= U'\u0400' && c <= U'\u045F') || c == U'\u0490' || c == U'\u0491';
    });
}

bool IsUtf8Text(std::string_view bytes) {
    const bool beyondAscii =
        std::any_of(bytes.begin(), bytes.end(), [](char byte) { return byte & 0x80; });
    return beyondAscii && utf8::IsWellFormed(bytes) && !IsCp1251Letters(bytes);
}

// The Russian collation, told to ignore letter case: е and ё differ only at
// its second level, so "Фёдоровна" comes before "Феликсовна".
const icu::Collator& RussianCollator() {
    static const std::unique_ptr<icu::Collator> collator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Collator> created(
            icu::Collator::createInstance(icu::Locale("ru"), status));
        if (U_FAILURE(status) || !created) std::abort();  // the library's own data is missing
        created->setStrength(icu::Collator::SECONDARY);
        return created;
    }();
    return *collator;
}

// The entry's place in the order: the collation key, and after it the text
// with letter case folded, so that texts the collation finds equal but
// which differ in more than letter case (an ignorable character) stay apart.
std::string OrderKey(const std::string& text) {
    const icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(text);
    const icu::Collator& collator = RussianCollator();
    std::string key(static_cast<std::size_t>(collator.getSortKey(unicode, nullptr, 0)), '\0');
    collator.getSortKey(unicode, reinterpret_cast<std::uint8_t*>(key.data()),
                        static_cast<std::int32_t>(key.size()));
    // The key ends in its only zero byte, so no key is cut short by the folded text.
    icu::UnicodeString folded = unicode;
    folded.foldCase();
    folded.toUTF8String(key);
    return key;
}

// Splits at CR, LF and CR LF; an end of line after the last line ends no
// further, empty line.
std::vector<std::string> Lines(std::string_view content) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < content.size()) {
        std::size_t end = content.find_first_of("\r\n", start);
        if (end == content.npos) end = content.size();
        lines.emplace_back(content.substr(start, end - start));
        if (end < content.size() && content[end] == '\r' && end + 1 < content.size() &&
            content[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
    return lines;
}

// The content of a regular file, or none when it cannot be opened or read.
std::optional<std::string> ReadFile(const std::string& path) {
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::optional<std::string> content;
    struct stat status {};
    if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
        std::string data;
        char buffer[1 << 16];
        ssize_t count;
        while ((count = read(fd, buffer, sizeof buffer)) != 0) {
            if (count > 0) {
                data.append(buffer, static_cast<std::size_t>(count));
            } else if (errno != EINTR) {
                break;
            }
        }
        if (count == 0) content = std::move(data);
    }
    close(fd);
    return content;
}

}  // namespace

TNameList::TEntry TNameList::Entry(std::string bytes) {
    TEntry entry{std::move(bytes), false, {}};
    entry.Utf8 = IsUtf8Text(entry.Bytes);
    entry.Key = OrderKey(Text(entry));
    return entry;
}

std::string TNameList::Text(const TEntry& entry) {
    return entry.Utf8 ? entry.Bytes : cp1251::ToUtf8(entry.Bytes);
}

int TNameList::Compare(const TEntry& a, const TEntry& b) { return a.Key.compare(b.Key); }

bool TNameList::Load(const std::string& path) {
    std::optional<std::string> content = ReadFile(path);
    if (!content) return false;
    std::vector<TEntry> entries;
    for (std::string& line : Lines(*content)) entries.push_back(Entry(std::move(line)));
    auto before = [](const TEntry& a, const TEntry& b) { return Compare(a, b) < 0; };
    auto same = [](const TEntry& a, const TEntry& b) { return Compare(a, b) == 0; };
    // Of entries that differ only in letter case the first in the file stays.
    std::stable_sort(entries.begin(), entries.end(), before);
    entries.erase(std::unique(entries.begin(), entries.end(), same), entries.end());
    entries_ = std::move(entries);
    return true;
}

bool TNameList::Save(const std::string& path) const {
    std::string content;
    for (const TEntry& entry : entries_) content += entry.Bytes + "\r\n";
    return safefile::ReplaceFileContents(path, content).Ok();
}

bool TNameList::Add(std::string_view text) {
    std::string bytes = cp1251::FromUtf8(text, '?');
    std::replace_if(
        bytes.begin(), bytes.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    TEntry entry = Entry(std::move(bytes));
    auto place =
        std::lower_bound(entries_.begin(), entries_.end(), entry,
                         [](const TEntry& a, const TEntry& b) { return Compare(a, b) < 0; });
    if (place != entries_.end() && Compare(*place, entry) == 0) return false;
    entries_.insert(place, std::move(entry));
    return true;
}

bool TNameList::Contains(std::string_view text) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const TEntry& entry) { return Text(entry) == text; });
}

std::vector<std::string> TNameList::Texts() const {
    std::vector<std::string> texts;
    texts.reserve(entries_.size());
    for (const TEntry& entry : entries_) texts.push_back(Text(entry));
    return texts;
}

std::string ShownName(std::string_view text) {
    std::size_t end = 0;
    // A byte that starts no well-formed sequence counts as one character.
    for (std::size_t shown = 0; end < text.size() && shown < kLongestShownName; ++shown)
        end += std::max<std::size_t>(utf8::At(text, end).Length, 1);
    if (end >= text.size()) return std::string(text);
    return std::string(text.substr(0, end)) + "…";
}

bool AddToNameList(TNameList& list, std::string_view text, const std::string& path) {
    list.Add(text);
    return list.Save(path);
}
