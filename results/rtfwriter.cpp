#include "rtfwriter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "cp1251.h"
#include "utf8.h"

namespace {

// The Unicode line and paragraph separators count as line breaks, as CR and LF do.
constexpr char32_t kLineSeparator = U'\u2028';
constexpr char32_t kParagraphSeparator = U'\u2029';

void AppendHex(std::string& out, unsigned char byte) {
    char hex[8];
    // Lower-case two-digit hex: 0x0B gives \'0b.
    std::snprintf(hex, sizeof hex, "\\'%02x", byte);
    out += hex;
}

// One UTF-16 unit as a signed \uN, then the one fallback character (\uc1)
// that readers without Unicode show instead.
void AppendUnit(std::string& out, char32_t unit, std::string_view fallback) {
    const int value = unit > 0x7FFF ? static_cast<int>(unit) - 0x10000 : static_cast<int>(unit);
    out += "\\u" + std::to_string(value);
    out += fallback;
}

// The character's code page byte is its fallback; outside the code page a
// "?" is.
void AppendUnicode(std::string& out, char32_t c) {
    if (c <= 0xFFFF) {
        std::string fallback = "?";
        if (auto byte = cp1251::FromUnicode(c)) {
            fallback.clear();
            AppendHex(fallback, *byte);
        }
        AppendUnit(out, c, fallback);
        return;
    }
    c -= 0x10000;
    AppendUnit(out, 0xD800 + (c >> 10), "?");
    AppendUnit(out, 0xDC00 + (c & 0x3FF), "?");
}

// An A4 sheet with the margins of the printed document.
std::string PageRtf() {
    // All four margins are kPageMarginTwips; every size here is in twips.
    const int margin = kPageMarginTwips;
    return "\\paperw" + std::to_string(kA4WidthTwips) + "\\paperh" +
           std::to_string(kA4HeightTwips) + "\\margl" + std::to_string(margin) + "\\margr" +
           std::to_string(margin) + "\\margt" + std::to_string(margin) + "\\margb" +
           std::to_string(margin);
}

bool IsLineBreak(char32_t c) {
    return c == U'\r' || c == U'\n' || c == kLineSeparator || c == kParagraphSeparator;
}

int HalfPoints(double pointSize) {
    // RTF sizes are half-points: 10.5 points gives \fs21, and anything rounding below 1 is kept at
    // 1.
    return std::max(1, static_cast<int>(std::lround(pointSize * 2)));
}

// The fonts of the document, the default first; their index is the \fN number.
class TFontTable {
  public:
    explicit TFontTable(const TResultDocument& document) {
        // The default is indexed first, so it gets 0, the number \deff0 names.
        Index(document.DefaultFontName);
        for (const TParagraph& paragraph : document.Paragraphs) {
            for (const TTextRun& run : paragraph.Runs) Index(run.FontName);
        }
    }

    int Index(const std::string& name) {
        // A repeated name keeps its first index, so each name is listed once.
        auto found = std::find(names_.begin(), names_.end(), name);
        if (found != names_.end()) return static_cast<int>(found - names_.begin());
        names_.push_back(name);
        return static_cast<int>(names_.size()) - 1;
    }

    std::string Rtf() const {
        std::string out = "{\\fonttbl";
        for (std::size_t i = 0; i < names_.size(); ++i) {
            // A semicolon would end the name early.
            std::string name = names_[i];
            std::erase(name, ';');
            // \fcharset204 marks each font as Cyrillic; the name goes through RtfText so braces
            // and backslashes are escaped.
            out += "{\\f" + std::to_string(i) + "\\fnil\\fcharset204 " + RtfText(name) + ";}";
        }
        return out + "}";
    }

  private:
    std::vector<std::string> names_;
};

// Writes the character format only where it changes; each paragraph starts
// from the document's font.
class TFormatState {
  public:
    TFormatState(TFontTable& fonts, const TResultDocument& document)
        : fonts_(fonts), document_(document) {}

    std::string StartParagraph(const TParagraph& paragraph) {
        font_ = fonts_.Index(document_.DefaultFontName);
        halfPoints_ = HalfPoints(document_.DefaultPointSize);
        bold_ = false;
        // \plain resets the character format, which is why the state members are set to the
        // document's defaults just before it.
        std::string out = "\\pard\\plain";
        if (paragraph.LeftIndentTwips != 0)
            out += "\\li" + std::to_string(paragraph.LeftIndentTwips);
        // The trailing space ends the last control word, so the first run's text is not read as
        // part of it.
        return out + "\\f" + std::to_string(font_) + "\\fs" + std::to_string(halfPoints_) + " ";
    }

    std::string Switch(const TTextRun& run) {
        std::string out;
        const int font =
            fonts_.Index(run.FontName.empty() ? document_.DefaultFontName : run.FontName);
        const int halfPoints =
            HalfPoints(run.PointSize > 0 ? run.PointSize : document_.DefaultPointSize);
        if (font != font_) out += "\\f" + std::to_string(font);
        if (halfPoints != halfPoints_) out += "\\fs" + std::to_string(halfPoints);
        // Example: a bold run after a plain one in the same font and size gives just "\b ".
        if (run.Bold != bold_) out += run.Bold ? "\\b" : "\\b0";
        font_ = font;
        halfPoints_ = halfPoints;
        bold_ = run.Bold;
        // No change gives no output, and so no stray space in the text.
        return out.empty() ? out : out + " ";
    }

  private:
    TFontTable& fonts_;
    const TResultDocument& document_;
    int font_ = 0;
    int halfPoints_ = 0;
    bool bold_ = false;
};

}  // namespace

std::string RtfText(std::string_view text) {
    const std::u32string chars = utf8::Decode(text);
    std::string out;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const char32_t c = chars[i];
        if (c == U'\\' || c == U'{' || c == U'}') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == U'\t') {
            out += "\\tab ";
        } else if (IsLineBreak(c)) {
            // A CR followed by LF is one break, not two.
            if (c == U'\r' && i + 1 < chars.size() && chars[i + 1] == U'\n') ++i;
            out += "\\line ";
        } else if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else if (c < 0x80) {
            AppendHex(out, static_cast<unsigned char>(c));
        } else {
            AppendUnicode(out, c);
        }
    }
    return out;
}

std::string WriteRtf(const TResultDocument& document) {
    TFontTable fonts(document);
    std::string out = "{\\rtf1\\ansi\\ansicpg1251\\deff0\\deflang1049\\uc1" + fonts.Rtf() + "\r\n" +
                      PageRtf() + "\r\n";
    TFormatState format(fonts, document);
    for (std::size_t i = 0; i < document.Paragraphs.size(); ++i) {
        const TParagraph& paragraph = document.Paragraphs[i];
        // \par goes between paragraphs only, so no empty paragraph follows the last one.
        if (i > 0) out += "\\par\r\n";
        out += format.StartParagraph(paragraph);
        for (const TTextRun& run : paragraph.Runs) out += format.Switch(run) + RtfText(run.Text);
    }
    return out + "}\r\n";
}
