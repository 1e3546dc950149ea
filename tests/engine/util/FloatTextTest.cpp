/*
 * Checks the conversions between numbers and text: a shortest form that reads back to the same
 * float, a seven-digit form for which that is not promised, and parsers that return no value for
 * text they refuse. Exact text matters throughout, so the expected strings include exponent style
 * and the sign of zero.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/util/FloatText.h"

using namespace sa;

TEST(FloatText, FormatsShortestRoundTripFloat) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float value;
        const char* text;
    } cases[] = {
        {1.5f, "1.5"},       {1.4f, "1.4"},       {std::nextafter(0.7f, 1.f), "0.70000005"},
        {0.1f * 3.f, "0.3"}, {0.f, "0"},          {-0.f, "-0"},
        {3.f, "3"},          {-2.25f, "-2.25"},   {16777216.f, "16777216"},
        {1e10f, "1e+10"},    {1e-5f, "1e-05"},    {std::numeric_limits<float>::max(), "3.4028235e+38"},
        {inf, "Infinity"},   {-inf, "-Infinity"}, {std::nanf(""), "NaN"},
    };
    // The float just above 0.7 needs eight digits to be told from its neighbour, while 0.1f * 3.f,
    // rounded to a float, is the one that "0.3" names.
    for (const auto& c : cases) EXPECT_EQ(FloatText::Format(c.value), c.text) << c.text;
}

TEST(FloatText, RepeatedFloatStepsStayInSinglePrecision) {
    // 98 exponent steps of 0.2 from 1.4 must land on the float just above 21.
    float e = 1.4f;
    // The exact sum is 1.4 + 98 * 0.2 = 21; the excess is rounding gathered at each step. A sum
    // kept in double and rounded once at the end would print 21.
    for (int i = 0; i < 98; ++i) e += 0.2f;
    EXPECT_EQ(FloatText::Format(e), "21.000008");
}

TEST(FloatText, EveryFormattedFloatParsesBack) {
    for (float v : {0.70000005f, 1.4f, 123456.79f, 1e-30f, -7.5e20f, 2.f / 3.f}) {
        auto back = FloatText::ParseFloat(FloatText::Format(v));
        ASSERT_TRUE(back.has_value());
        // Compared exactly, not within a tolerance: the text has to name this very float.
        EXPECT_EQ(*back, v);
    }
}

TEST(FloatText, GeneralFormatKeepsSevenDigits) {
    EXPECT_EQ(FloatText::FormatGeneral(3.14159265f), "3.141593");
    EXPECT_EQ(FloatText::FormatGeneral(12.5f), "12.5");
    // Eight integer digits do not fit in seven, so the form turns to an exponent and the last
    // digit is rounded away: 12345678 becomes 1.234568E+07.
    EXPECT_EQ(FloatText::FormatGeneral(12345678.f), "1.234568E+07");
}

TEST(FloatText, ParsesInvariantFloats) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* text;
        std::optional<float> value;
    } cases[] = {
        {"1.5", 1.5f},
        {" -2.25 ", -2.25f},
        {"+3", 3.f},
        {".5", 0.5f},
        {"1e3", 1000.f},
        {"1E-2", 0.01f},
        {"0.70000005", std::nextafter(0.7f, 1.f)},
        {"1e39", inf},
        {"-1e39", -inf},
        {"1e-50", 0.f},
        {"Infinity", inf},
        {"-infinity", -inf},
        {"1,5", std::nullopt},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"abc", std::nullopt},
        {"1.5x", std::nullopt},
        {"0x10", std::nullopt},
        {"--1", std::nullopt},
        {"+-1", std::nullopt},
        {"1 2", std::nullopt},
    };
    // Numbers out of range are still numbers: 1e39 is above the largest float and gives infinity,
    // 1e-50 gives 0. Spaces around the number are accepted, but inner spaces, a decimal comma,
    // hex, a doubled sign or trailing letters give no value.
    for (const auto& c : cases) EXPECT_EQ(FloatText::ParseFloat(c.text), c.value) << '"' << c.text << '"';
    // NaN is kept out of the table because it never compares equal to itself.
    auto nan = FloatText::ParseFloat("NaN");
    ASSERT_TRUE(nan.has_value());
    EXPECT_TRUE(std::isnan(*nan));
    // Underflow keeps its sign.
    EXPECT_TRUE(std::signbit(*FloatText::ParseFloat("-1e-60")));
}

TEST(FloatText, ParsesInt32DetectingOverflow) {
    struct Case {
        const char* text;
        std::optional<int32_t> value;
    } cases[] = {
        {"0", 0},
        {"42", 42},
        {" -17 ", -17},
        {"+5", 5},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"1.0", std::nullopt},
        {"12a", std::nullopt},
        {"1 000", std::nullopt},
        {"+-3", std::nullopt},
    };
    // Unlike the float parser, overflow gives no value instead of a limit. Leading zeros and one
    // sign are fine, but "1.0" is refused although it is whole.
    for (const auto& c : cases) EXPECT_EQ(FloatText::ParseInt32(c.text), c.value) << '"' << c.text << '"';
    EXPECT_EQ(FloatText::ParseInt64("9223372036854775807"), INT64_MAX);
    EXPECT_EQ(FloatText::ParseInt64("9223372036854775808"), std::nullopt);
}
