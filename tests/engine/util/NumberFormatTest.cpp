/*
 * Checks how numbers become display text: rounding to a limited count of decimals, grouping 64-bit
 * integers by thousands, and taking separators from a culture. The first two tests pass the
 * English culture for their ordinary values, while the last changes the shared current culture and
 * puts it back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/util/NumberFormat.h"

using namespace sa;

// Decimals are an upper limit, so trailing zeros go: 99.999 at two places gives 100, not 100.00. A
// negative value that rounds to zero loses its sign, as -0.001 does.
TEST(NumberFormat, UpToDecimalsRoundsTheFifteenDigitTextHalfAwayFromZero) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        // Binary 10.0449999... and 1.00499999...: rounding the exact double would go down.
        {10045 / 1000.0, 2, "10.05"},
        {1005000 / 1e6, 2, "1.01"},
        {12345 / 1000.0, 2, "12.35"},
        {123456 / 1000.0, 1, "123.5"},
        {1234567 / 1e6, 2, "1.23"},
        {123456789 / 1e6, 1, "123.5"},
        {99999 / 1000.0, 2, "100"},
        {999999 / 1000.0, 1, "1000"},
        {10000 / 1000.0, 2, "10"},
        {150000 / 1000.0, 1, "150"},
        {1.5, 0, "2"},
        {2.5, 0, "3"},
        {0.005, 2, "0.01"},
        {0.004, 2, "0"},
        {0.0, 2, "0"},
        {-10.045, 2, "-10.05"},
        {-0.001, 2, "0"},
        {9.995, 2, "10"},
        {0.1 + 0.2, 2, "0.3"},
        {1e20, 2, "100000000000000000000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberFormat::UpToDecimals(c.value, c.decimals, NumberCulture::English()), c.text)
            << c.text;
    EXPECT_EQ(NumberFormat::UpToDecimals(std::numeric_limits<double>::quiet_NaN(), 2), "NaN");
}

TEST(NumberFormat, GroupsSixtyFourBitIntegers) {
    struct Case {
        int64_t value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {9999, "9,999"},
        {-1000, "-1,000"},
        {-999, "-999"},
        {1234567, "1,234,567"},
        {-1234567, "-1,234,567"},
        {INT64_MAX, "9,223,372,036,854,775,807"},
        {INT64_MIN, "-9,223,372,036,854,775,808"},
    };
    // INT64_MIN is the edge case: its magnitude, one more than INT64_MAX, does not fit in int64_t,
    // so plain negation would overflow.
    for (const auto& c : cases) EXPECT_EQ(NumberFormat::Grouped(c.value, NumberCulture::English()), c.text);
}

TEST(NumberFormat, FollowsTheCurrentCulture) {
    // The current culture outlives this test, so it is saved here and restored below before other
    // tests format numbers.
    const NumberCulture saved = NumberCulture::Current();
    // The group separator comes first and the decimal separator second.
    NumberCulture::SetCurrent({".", ","});
    EXPECT_EQ(NumberFormat::Grouped(1234567), "1.234.567");
    EXPECT_EQ(NumberFormat::UpToDecimals(12.345, 2), "12,35");
    NumberCulture::SetCurrent(saved);
    EXPECT_EQ(NumberFormat::Grouped(1234567), "1,234,567");
}
