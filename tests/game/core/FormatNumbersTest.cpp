/*
 * Checks the short number format, for single values and for amounts inside a text. FormatNumber
 * gives grouped digits or a form with k or M; FormatStringNumbers puts the digit runs it takes for
 * amounts into that same form and leaves other text alone. The separators come from the global
 * sa::NumberCulture, which one test changes and then restores.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/util/NumberCulture.h"
#include "game/core/stats/NumberFormats.h"

using game::NumberFormats;

namespace {

TEST(FormatNumber, RangesAndRounding) {
    struct Case {
        std::int64_t n;
        const char* shown;
    };
    // From 10000 the unit is k, from 1000000 it is M. Below 100 units up to two decimals are
    // shown, from there one: 12345 gives 12.35k and 123456 gives 123.5k, and zeros at the end are
    // dropped. The unit is chosen before rounding, so 999999 becomes 1000k and not 1M.
    const Case cases[] = {
        {0, "0"},
        {-5, "-5"},
        {-1234567, "-1,234,567"},  // below 10000: grouped whole number, also negative
        {999, "999"},
        {9999, "9,999"},
        {10000, "10k"},
        {10045, "10.05k"},  // 10.045 rounds half away from zero, not down from 10.04499...
        {12345, "12.35k"},
        {99999, "100k"},  // 99.999 to two decimals
        {100000, "100k"},
        {123456, "123.5k"},
        {150000, "150k"},
        {999999, "1000k"},
        {1000000, "1M"},
        {1005000, "1.01M"},
        {1234567, "1.23M"},
        {99999999, "100M"},
        {100000000, "100M"},
        {123456789, "123.5M"},
        {2147483647, "2147.5M"},
        {INT64_MAX, "9223372036854.8M"},
    };
    for (const Case& c : cases) EXPECT_EQ(NumberFormats::FormatNumber(c.n), c.shown) << c.n;
}

TEST(FormatNumber, UsesTheDeviceCulture) {
    // The first string separates groups of digits and the second marks decimals, as the results
    // 9.999 and 12,35k show.
    sa::NumberCulture::SetCurrent({".", ","});
    EXPECT_EQ(NumberFormats::FormatNumber(9999), "9.999");
    EXPECT_EQ(NumberFormats::FormatNumber(12345), "12,35k");
    EXPECT_EQ(NumberFormats::FormatStringNumbers("Preço: 12345 e 1000"), "Preço: 12,35k e 1.000");
    // A dot or comma directly before the digits makes them part of a code, whichever of the two
    // groups digits in this culture.
    EXPECT_EQ(NumberFormats::FormatStringNumbers("Ver.10000, Ver,10000"), "Ver.10000, Ver,10000");
    // The culture is global, and the other tests here expect English separators.
    sa::NumberCulture::SetCurrent(sa::NumberCulture::English());
}

TEST(FormatStringNumbers, ReplacesEachNumberWhereItStands) {
    struct Case {
        const char* text;
        const char* shown;
    };
    // A run is left alone when it starts with a needless zero, stands next to a colon, follows a
    // dot or comma, lies inside a tag or colour code, or exceeds 2147483647, although FormatNumber
    // itself takes 64 bits. #00FF23 is kept as a colour, while the five digits of #12000 are read
    // as an amount.
    const Case cases[] = {
        {"Price: 25000 coins", "Price: 25k coins"},
        {"Lvl. 5", "Lvl. 5"},
        {"", ""},
        {"no digits", "no digits"},
        // A run is replaced at its own place only: "100" inside "100000" is not touched by the "100".
        {"100 then 100000", "100 then 100k"},
        {"12345 and 12345", "12.35k and 12.35k"},
        {"1000/10000", "1,000/10k"},
        // Codes, times and versions are not amounts.
        {"Code 007", "Code 007"},
        {"007", "007"},
        {"05000 and 0", "05000 and 0"},
        {"10:05", "10:05"},
        {"at 10:05 pay 25000", "at 10:05 pay 25k"},
        {"Ver.10000", "Ver.10000"},
        {"Ver,10000 or .5000", "Ver,10000 or .5000"},
        {"Ver.10000 costs 10000", "Ver.10000 costs 10k"},
        {"99999999999 stars", "99999999999 stars"},  // too long for 32 bits
        {"2147483647", "2147.5M"},
        {"2147483648", "2147483648"},
        // Tags and colour codes keep their digits.
        {"<size=22><color=#00FF23>+ 5% </color> revenue</size>",
         "<size=22><color=#00FF23>+ 5% </color> revenue</size>"},
        {"<size=40>25000</size>", "<size=40>25k</size>"},
        {"tint #00FF23 and 5000", "tint #00FF23 and 5,000"},
        {"#000000", "#000000"},
        {"Mission #12000", "Mission #12k"},
        {"a < 10000 b", "a < 10k b"},  // an unclosed '<' is plain text
        // Numbers already formatted stay as they are.
        {"1,000 and 12.35k and 1000k and 1500M", "1,000 and 12.35k and 1000k and 1500M"},
        {"pi is 3.14159", "pi is 3.14159"},
    };
    for (const Case& c : cases) EXPECT_EQ(NumberFormats::FormatStringNumbers(c.text), c.shown) << c.text;
}

TEST(FormatStringNumbers, FormattingTwiceChangesNothing) {
    const std::int64_t values[] = {0,     7,      999,     1000,    9999,      10000,     10045,
                                   99999, 999999, 1000000, 1005000, 123456789, 999999999, 2147483647};
    for (std::int64_t v : values) {
        // Results such as 1000k or 2147.5M contain digit runs that could be taken for new amounts,
        // so a second pass has to recognise them as already formatted.
        const std::string once = NumberFormats::FormatNumber(v);
        EXPECT_EQ(NumberFormats::FormatStringNumbers(once), once) << v;
        // Surrounds the value with an amount between tags and a colour code, so that the second
        // pass meets these next to a formatted number as well.
        const std::string text = "Earned " + std::to_string(v) + " in <b>day 12000</b>, #AB12CD";
        const std::string formatted = NumberFormats::FormatStringNumbers(text);
        EXPECT_EQ(NumberFormats::FormatStringNumbers(formatted), formatted) << text;
    }
}

}  // namespace
