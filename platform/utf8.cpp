/*
 * Decodes and encodes UTF-8 one character at a time. At reads one sequence and reports length 0
 * for anything malformed. IsWellFormed and Decode walk a string by the lengths At returns, and
 * Append turns a code point back into bytes.
 */
#include "utf8.h"

namespace utf8 {

TSequence At(std::string_view bytes, std::size_t at) {
    auto byte = [&](std::size_t k) -> unsigned {
        return static_cast<unsigned char>(bytes[at + k]);
    };
    const unsigned lead = byte(0);
    if (lead < 0x80) return {1, lead};
    std::size_t length = 0;
    // The second byte's range rules out overlong forms, surrogates and values
    // beyond U+10FFFF.
    unsigned low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    }
    // A lead byte outside the accepted ranges, such as a continuation byte, 0xC0, 0xC1 or 0xF5 and
    // above, gives length 0, as does a sequence that runs past the end of the input.
    if (length == 0 || at + length > bytes.size()) return {0, 0};
    // Shifting 0x7F right by the length keeps only the lead's payload bits: lead 0xE2 with length
    // 3 gives mask 0x0F, so c starts as 0x2.
    char32_t c = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const unsigned next = byte(k);
        if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) return {0, 0};
        c = (c << 6) | (next & 0x3F);
    }
    return {length, c};
}

bool IsWellFormed(std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t length = At(bytes, at).Length;
        if (length == 0) return false;
        at += length;
    }
    return true;
}

std::u32string Decode(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const TSequence sequence = At(text, at);
        out += sequence.Length > 0 ? sequence.Char : kReplacement;
        // A malformed position advances a single byte, so each byte of a malformed sequence
        // becomes its own replacement.
        at += sequence.Length > 0 ? sequence.Length : 1;
    }
    return out;
}

void Append(std::string& out, char32_t c) {
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = kReplacement;
    if (c < 0x80) {
        out += static_cast<char>(c);
        return;
    }
    const int length = c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
    constexpr unsigned char kLead[] = {0, 0, 0xC0, 0xE0, 0xF0};
    out += static_cast<char>(kLead[length] | (c >> (6 * (length - 1))));
    for (int shift = 6 * (length - 2); shift >= 0; shift -= 6)
        out += static_cast<char>(0x80 | ((c >> shift) & 0x3F));
}

}  // namespace utf8
