#include <gtest/gtest.h>

#include "engine/util/Utf16.h"

using namespace sa;

TEST(Utf16, CountsCodeUnits) {
    struct Case {
        const char* text;
        size_t units;
    } cases[] = {
        {"", 0},         {"abcd", 4},   {"é", 1},         // 2 bytes, 1 unit
        {"€", 1},                                         // 3 bytes
        {"🚀", 2},                                         // 4 bytes, a surrogate pair
        {"a🚀b", 4},      {"日本語", 3}, {"\xff\xfe", 2},  // malformed bytes count one each
        {"\xe2\x82", 2},                                  // truncated sequence
    };
    for (const auto& c : cases) EXPECT_EQ(Utf16::Length(c.text), c.units) << c.text;
}

TEST(Utf16, SlicesByCodeUnits) {
    EXPECT_EQ(Utf16::Substring("héllo", 1, 3), "éll");
    EXPECT_EQ(Utf16::Left("a🚀b", 3), "a🚀");
    EXPECT_EQ(Utf16::Substring("abc", 5, 2), "");
    EXPECT_EQ(Utf16::Substring("abc", 1), "bc");
    // Typing letter by letter through an emoji: the half pair shows as one replacement mark.
    EXPECT_EQ(Utf16::Left("a🚀b", 2), "a\xEF\xBF\xBD");
    EXPECT_EQ(Utf16::Length(Utf16::Left("a🚀b", 2)), 2u);
    EXPECT_EQ(Utf16::At("a🚀b", 1), char16_t{0xD83D});
    EXPECT_EQ(Utf16::At("a🚀b", 3), u'b');
    EXPECT_EQ(Utf16::At("a", 9), char16_t{0});
}

TEST(Utf16, RoundTripsAndComparesOrdinally) {
    const std::string text = "Agência 🚀 空";
    EXPECT_EQ(Utf16::ToUtf8(Utf16::FromUtf8(text)), text);
    EXPECT_LT(Utf16::CompareOrdinal("B", "a"), 0);
    EXPECT_EQ(Utf16::CompareOrdinal("é", "é"), 0);
    // In UTF-16 order a surrogate pair (0xD83D...) sorts before U+FF01, unlike in UTF-8 byte order.
    EXPECT_LT(Utf16::CompareOrdinal("🚀", "\xEF\xBC\x81"), 0);
}
