#pragma once
// Whether bytes are well-formed RTF of the kind the writer produces: printable ASCII and
// line ends only; every backslash starts a control word (letters, an optional signed
// number, an optional space), an escaped \ { or }, or a \'xx byte in lower-case hex;
// every \uN is followed by its "?" fallback, N is a UTF-16 unit, and surrogates come in
// pairs; braces balance. Returns the first fault, empty when there is none.

#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>

namespace fuzz {

enum class RtfPart { Document, Text };

inline std::string RtfFault(std::string_view rtf, RtfPart part) {
    auto at = [](std::size_t i, const char* what) {
        return std::string(what) + " at " + std::to_string(i);
    };
    auto isHex = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
    int depth = 0;
    bool highSurrogate = false;  // the last \u was a high surrogate
    for (std::size_t i = 0; i < rtf.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(rtf[i]);
        if (c == '\r' || c == '\n') continue;
        if (c < 0x20 || c > 0x7E) return at(i, "a raw control or non-ASCII byte");
        if (c == '{' || c == '}') {
            if (part == RtfPart::Text) return at(i, "a raw brace in text");
            depth += c == '{' ? 1 : -1;
            if (depth < 0) return at(i, "an unbalanced brace");
            if (depth == 0 && rtf.find_first_not_of("\r\n", i + 1) != std::string_view::npos)
                return at(i, "text after the document's group");
            continue;
        }
        if (part == RtfPart::Document && depth == 0)
            return at(i, "text outside the document's group");
        bool unit = false;
        if (c == '\\') {
            if (i + 1 == rtf.size()) return at(i, "a backslash at the end");
            const char next = rtf[i + 1];
            if (next == '\\' || next == '{' || next == '}') {
                ++i;
            } else if (next == '\'') {
                if (i + 3 >= rtf.size() || !isHex(rtf[i + 2]) || !isHex(rtf[i + 3]))
                    return at(i, "a \\' without two hex digits");
                i += 3;
            } else if (std::islower(static_cast<unsigned char>(next))) {
                std::size_t end = i + 1;
                while (end < rtf.size() && std::islower(static_cast<unsigned char>(rtf[end])))
                    ++end;
                const std::string_view word = rtf.substr(i + 1, end - i - 1);
                const std::size_t numberStart = end;
                if (end < rtf.size() && rtf[end] == '-') ++end;
                while (end < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[end])))
                    ++end;
                const std::string_view number = rtf.substr(numberStart, end - numberStart);
                if (number == "-" || number.size() > 7) return at(i, "a malformed parameter");
                if (word == "u") {
                    if (number.empty()) return at(i, "a \\u without a number");
                    const long value = std::stol(std::string(number));
                    if (value < -32768 || value > 65535) return at(i, "a \\u out of range");
                    const long code = value < 0 ? value + 65536 : value;
                    // The fallback is one character: "?" or an escaped byte of the
                    // code page.
                    std::size_t fallback = 0;
                    if (end < rtf.size() && rtf[end] == '?') {
                        fallback = 1;
                    } else if (end + 3 < rtf.size() && rtf[end] == '\\' && rtf[end + 1] == '\'' &&
                               isHex(rtf[end + 2]) && isHex(rtf[end + 3])) {
                        fallback = 4;
                    }
                    if (fallback == 0) return at(i, "a \\u without its fallback");
                    const bool high = code >= 0xD800 && code <= 0xDBFF;
                    const bool low = code >= 0xDC00 && code <= 0xDFFF;
                    if (low != highSurrogate) return at(i, "a lone surrogate");
                    highSurrogate = high;
                    unit = true;
                    i = end + fallback - 1;  // the fallback
                } else {
                    if (end < rtf.size() && rtf[end] == ' ') ++end;
                    i = end - 1;
                }
            } else {
                return at(i, "an unknown control symbol");
            }
        }
        if (!unit && highSurrogate) return at(i, "a lone surrogate");
    }
    if (highSurrogate) return "a lone surrogate at the end";
    if (part == RtfPart::Document && (depth != 0 || rtf.empty() || rtf[0] != '{'))
        return "the document is not one group";
    return {};
}

}  // namespace fuzz
