/*
 * Checks that Base64Encode and Base64Decode map each fixed byte string to its text and back, and
 * that Base64Decode returns std::nullopt for every text in a list of malformed inputs.
 */
#include "base64.h"

#include <gtest/gtest.h>

namespace {

struct Base64Case {
    const char* Name;
    std::string Bytes;
    std::string Text;
};

class Base64 : public testing::TestWithParam<Base64Case> {};

TEST_P(Base64, EncodesAndDecodesBack) {
    EXPECT_EQ(Base64Encode(GetParam().Bytes), GetParam().Text);
    EXPECT_EQ(Base64Decode(GetParam().Text), GetParam().Bytes);
}

// Lengths one, two and three give two, one and no padding signs; the explicit length 4 keeps the
// embedded zero byte in the string.
INSTANTIATE_TEST_SUITE_P(
    Lengths, Base64,
    testing::Values(Base64Case{"Empty", "", ""}, Base64Case{"OneByte", "f", "Zg=="},
                    Base64Case{"TwoBytes", "fo", "Zm8="}, Base64Case{"ThreeBytes", "foo", "Zm9v"},
                    Base64Case{"HighBytesAndZero", std::string("\xff\xfe\0\x80", 4), "//4AgA=="}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(Base64Refusal, AnythingButCanonicalTextIsRefused) {
    // Among the refused texts are a trailing newline, an inner space and a character outside the
    // alphabet.
    for (const char* text :
         {"Zg=", "Zg", "Z===", "Zg==Zg==", "Zm9v\n", "Zm 9", "Zh==", "Zm9=", "Zm-v", "=Zm9"})
        EXPECT_EQ(Base64Decode(text), std::nullopt) << text;
}

}  // namespace
