/*
 * Tests the UTF-8 decoder and encoder. A table of byte strings, each paired with the characters
 * Decode must return, runs through one parameterised test, which also checks that IsWellFormed
 * agrees with the table. A second test encodes characters with Append, including code points that
 * cannot be encoded, and decodes the result back.
 */
#include "utf8.h"

#include <gtest/gtest.h>

namespace {

// A short alias keeps the expected-character lists of the malformed rows compact.
constexpr char32_t R = utf8::kReplacement;

struct DecodeCase {
    const char* name;
    std::string bytes;
    std::u32string chars;
};

// gtest calls this on failure to print the row's name rather than its raw bytes.
void PrintTo(const DecodeCase& row, std::ostream* out) { *out << row.name; }

class Utf8Decode : public testing::TestWithParam<DecodeCase> {};

// Each malformed byte reads as U+FFFD, and the well-formed text after it is
// read as it is, so nothing malformed can reach a file as a character.
TEST_P(Utf8Decode, ReadsWellFormedTextOnly) {
    EXPECT_EQ(utf8::Decode(GetParam().bytes), GetParam().chars);
    // A row counts as well-formed exactly when its expected text holds no U+FFFD, so no row may
    // expect a genuine U+FFFD in valid input.
    const bool wellFormed = GetParam().chars.find(R) == std::u32string::npos;
    EXPECT_EQ(utf8::IsWellFormed(GetParam().bytes), wellFormed);
}

// The lambda turns each row's name into its test name, so every name must be unique and a valid
// identifier.
INSTANTIATE_TEST_SUITE_P(
    Rows, Utf8Decode,
    testing::Values(DecodeCase{"Ascii", "Az\x7f", U"Az\x7f"},
                    DecodeCase{"EveryLength", "Ё€😀", U"Ё€😀"},
                    DecodeCase{"LastCodePoint", "\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
                    DecodeCase{"NextToSurrogates", "\xED\x9F\xBF\xEE\x80\x80", U"\uD7FF\uE000"},
                    DecodeCase{"HighSurrogate", "\xED\xA0\x80", {R, R, R}},
                    DecodeCase{"LowSurrogate", "\xED\xBF\xBFz", {R, R, R, U'z'}},
                    DecodeCase{"OverlongTwoBytes", "\xC0\xAF", {R, R}},
                    DecodeCase{"OverlongThreeBytes", "\xE0\x80\xAF", {R, R, R}},
                    DecodeCase{"OverlongFourBytes", "\xF0\x8F\xBF\xBF", {R, R, R, R}},
                    DecodeCase{"BeyondLastCodePoint", "\xF4\x90\x80\x80", {R, R, R, R}},
                    DecodeCase{"LeadBytesNeverUsed", "\xF5\xFF", {R, R}},
                    DecodeCase{"StrayContinuation",
                               "a\x80"
                               "b",
                               {U'a', R, U'b'}},
                    DecodeCase{"CutShortAtTheEnd", "a\xE2\x82", {U'a', R, R}},
                    DecodeCase{"CutShortByAnotherCharacter", "\xE2\x82Ж", {R, R, U'Ж'}},
                    DecodeCase{"Empty", "", U""}),
    [](const testing::TestParamInfo<DecodeCase>& info) { return info.param.name; });

TEST(Utf8, AppendWritesWellFormedTextOnly) {
    std::string out;
    for (char32_t c : {U'A', U'Ё', U'€', U'\U0001F600', char32_t{0xD800}, char32_t{0x110000}})
        utf8::Append(out, c);
    // 0xD800 is a surrogate and 0x110000 lies past U+10FFFF, so each is written as U+FFFD.
    EXPECT_EQ(out, "AЁ€😀\uFFFD\uFFFD");
    EXPECT_EQ(utf8::Decode(out), (std::u32string{U'A', U'Ё', U'€', U'\U0001F600', R, R}));
}

}  // namespace
