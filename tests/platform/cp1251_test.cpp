/*
 * Checks the conversion between UTF-8 and the Windows-1251 code page. Russian text with
 * typographic signs must survive a round trip at one byte per code point. Characters outside the
 * page, and invalid UTF-8, must become "?". Every byte except 0x98 must decode to a character that
 * encodes back to the same byte.
 */
#include "cp1251.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp1251, RoundTripsRussianText) {
    const std::string text = "Ёжик в тумане: «Щука», №5 — ёлка.";
    const std::string bytes = cp1251::FromUtf8(text);
    EXPECT_EQ(bytes.size(), utf8::Decode(text).size());
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xA8);  // Ё
    EXPECT_EQ(cp1251::ToUtf8(bytes), text);
}

TEST(Cp1251, CharactersOutsideTheCodePageBecomeTheFallback) {
    EXPECT_EQ(cp1251::FromUtf8("a\u4E2Db"), "a?b");
    EXPECT_EQ(cp1251::FromUtf8("\xFF\xFEz"), "??z");  // invalid UTF-8
    EXPECT_FALSE(cp1251::FromUnicode(U'\u4E2D').has_value());
}

TEST(Cp1251, EveryByteDecodes) {
    for (int b = 0; b < 256; ++b) {
        char32_t c = cp1251::ToUnicode(static_cast<unsigned char>(b));
        // This byte decodes to the replacement character, which has no byte of its own, so it has
        // no round trip.
        if (b == 0x98) {
            EXPECT_EQ(c, cp1251::kReplacement);
            continue;
        }
        EXPECT_EQ(cp1251::FromUnicode(c), static_cast<unsigned char>(b)) << b;
    }
}

}  // namespace
