#pragma once
// UTF-8, the encoding of every text inside the program. Only well-formed
// UTF-8 is taken as a character: an overlong form, an encoded surrogate
// (U+D800..U+DFFF), a value beyond U+10FFFF, a stray continuation byte and a
// sequence cut short are malformed, and every byte of them reads as
// kReplacement. Everything that writes text into a file decodes it here, so
// that no malformed byte reaches a file as a character. Qt-free.

#include <cstddef>
#include <string>
#include <string_view>

namespace utf8 {

inline constexpr char32_t kReplacement = U'\uFFFD';

struct TSequence {
    std::size_t Length;  // bytes taken; 0 when the bytes there are malformed
    char32_t Char;
};

// The character whose encoding starts at `at` (< bytes.size()).
TSequence At(std::string_view bytes, std::size_t at);

// Whether every byte belongs to a well-formed sequence.
bool IsWellFormed(std::string_view bytes);

// The characters of the text; each malformed byte becomes kReplacement.
std::u32string Decode(std::string_view text);

// Appends the encoding of c; a surrogate or a value beyond U+10FFFF is
// appended as kReplacement.
void Append(std::string& out, char32_t c);

}  // namespace utf8
