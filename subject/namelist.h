#pragma once
// A list of first names or patronymics (NameM.sps, NameW.sps, SurNameM.sps,
// SurNameW.sps): one entry a line, Windows-1251, CR LF after every line.
// Qt-free; texts in and out are UTF-8.
//
// The list is kept in the order of the Russian collation without regard to
// letter case: е and ё are one letter at the first level, so "Фёдоровна"
// comes before "Феликсовна", and "Елка" before "Ёлка" only where all else is
// equal; Cyrillic letters come before Latin ones. The list never holds two
// entries that differ only in letter case.
//
// Every entry keeps the bytes it was read with, so a damaged file (bytes the
// code page lacks, binary content, text in UTF-8) is written back line for
// line as it was read: sorted, without duplicates and with CR LF endings, but
// with no line changed.
//
// A line is Windows-1251 text. It is read as UTF-8 only when it cannot be
// Windows-1251 text of letters: when it is well-formed UTF-8 and one of its
// bytes beyond ASCII stands for no Cyrillic letter in the code page (a sign,
// a quotation mark, a dash or the unassigned byte 0x98, as the second byte of
// almost every Russian letter in UTF-8 does). So every name of letters the
// program writes ("СЁ", "Рё", "Пё", whose bytes happen to be well-formed
// UTF-8, too) reads back as written; the price is that a UTF-8 line made of
// the few letters whose second byte is a letter of the code page, such as
// "Мирон", reads as Windows-1251. The same rule holds for an added text, so
// an entry shows the same before and after the list is read again.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Entries longer than this many characters are painted cut short, ending in
// "…"; the list, the fields and the file keep them whole.
inline constexpr std::size_t kLongestShownName = 80;

// The UTF-8 text as a list paints it: its first kLongestShownName characters
// and "…" when it is longer, otherwise the text itself.
std::string ShownName(std::string_view text);

class TNameList {
  public:
    // Replaces the list by the entries of the file; a line ends at CR, at LF
    // or at CR LF. A file that cannot be opened or read leaves the list as it
    // was. Returns whether the file was read.
    bool Load(const std::string& path);

    // Writes the whole list to the file, which is created when missing, by
    // the safe replacement of safefile.h, so a failed write leaves the old
    // file as it was and the file keeps its owner, group and links. Returns
    // whether the list was written.
    bool Save(const std::string& path) const;

    // Puts the text in its sorted place unless an entry equal to it without
    // regard to letter case is there; returns whether it was added. A
    // character the code page lacks is stored as '?'; a line break as a space.
    bool Add(std::string_view text);

    // Whether an entry reads exactly as `text`, letter case included.
    bool Contains(std::string_view text) const;

    // The entries in their order, whole.
    std::vector<std::string> Texts() const;

    std::size_t Size() const { return entries_.size(); }

  private:
    struct TEntry {
        std::string Bytes;  // as in the file, without the line end
        bool Utf8;          // the bytes are UTF-8 text rather than Windows-1251
        std::string Key;    // the place in the order; equal only for case variants
    };

    static TEntry Entry(std::string bytes);
    static std::string Text(const TEntry& entry);
    static int Compare(const TEntry& a, const TEntry& b);

    std::vector<TEntry> entries_;
};

// Adds the text to the list and writes the whole list to the file. Returns
// false when the file could not be written; the list keeps the text anyway.
bool AddToNameList(TNameList& list, std::string_view text, const std::string& path);
