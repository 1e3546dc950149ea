/*
 * Checks Base64 in both directions, on short texts with known encodings and on a buffer of all
 * byte values, and that decoding is strict.
 */
#include <gtest/gtest.h>

#include "engine/util/Base64.h"

using namespace sa;

TEST(Base64, EncodesWithStandardAlphabetAndPadding) {
    struct Case {
        const char* raw;
        const char* text;
    } cases[] = {{"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
                 {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"\x03", "Aw=="}};
    for (const auto& c : cases) {
        EXPECT_EQ(Base64::Encode(std::string_view(c.raw)), c.text);
        EXPECT_EQ(Base64::DecodeToString(c.text), c.raw);
    }
    // Covers bytes that text cannot, zero included, and makes both '+' and '/' appear, which a
    // URL-style alphabet would replace.
    std::vector<uint8_t> all(256);
    for (int i = 0; i < 256; ++i) all[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
    const std::string text = Base64::Encode(all);
    EXPECT_NE(text.find('+'), std::string::npos);
    EXPECT_NE(text.find('/'), std::string::npos);
    EXPECT_EQ(Base64::Decode(text), all);
}

// "Zh==" has the right shape but sets bits that the single decoded byte does not use; accepting it
// would give "f" a second spelling besides "Zg==".
TEST(Base64, RejectsMalformedText) {
    for (const char* bad : {"Zg=", "Zg", "Zm9v!", "Zm-v", "Zm_v", "Zm9v\n", " Zm9v",
                            "Z===", "Zh==", "Zm9v====", "=Zm9", "Zg==Zg==", "\xff\xff\xff\xff"})
        EXPECT_FALSE(Base64::Decode(bad).has_value()) << bad;
}
