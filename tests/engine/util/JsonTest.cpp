/*
 * Checks JSON parsing, compact writing and lenient field reads. Text passes through the parser
 * into a value that keeps its members in order, and the getters turn a field into the type asked
 * for or fall back to the caller's default. Several tests write a value, parse the text and write
 * it again, since saved text must not drift from one pass to the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/util/Json.h"

using namespace sa;

TEST(Json, InvalidTextGivesNoRecord) {
    // Besides broken structure, the list holds text after a complete value, a byte that is not
    // UTF-8 and single-quoted strings.
    for (const char* text : {"{err", "", "{", "{\"a\":}", "[1,2", "{\"a\":1}x", "nul", "\"\xff\"", "{'a':1}"})
        EXPECT_FALSE(Json::Parse(text).has_value()) << text;
    // Absurd nesting is refused before the parser and recursive writer see it.
    EXPECT_FALSE(Json::Parse(std::string(100000, '[') + std::string(100000, ']')).has_value());
    // Moderate nesting still has to pass, so the depth limit lies somewhere from 50 up to below
    // 100000.
    EXPECT_TRUE(Json::Parse(std::string(50, '[') + std::string(50, ']')).has_value());
}

TEST(Json, KeepsMemberOrderAndWritesCompactly) {
    auto j = Json::Parse(R"( { "z" : 1 , "a" : [ true , null , "x" ] , "m" : { "k" : -2 } } )");
    ASSERT_TRUE(j.has_value());
    EXPECT_EQ(Json::Keys(*j), (std::vector<std::string>{"z", "a", "m"}));
    EXPECT_EQ(Json::Write(*j), R"({"z":1,"a":[true,null,"x"],"m":{"k":-2}})");
    // In-place replacement keeps the member's place.
    (*j)["a"] = "new";
    EXPECT_EQ(Json::Write(*j), R"({"z":1,"a":"new","m":{"k":-2}})");
}

TEST(Json, EscapesOnlyQuotesBackslashesAndControls) {
    Json::Value j;
    j["text"] = "<color=red>Fail</color> \"q\" \\ é 🚀\n\t\x01/";
    EXPECT_EQ(Json::Write(j), "{\"text\":\"<color=red>Fail</color> \\\"q\\\" \\\\ é 🚀\\n\\t\\u0001/\"}");
    auto back = Json::Parse(Json::Write(j));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ((*back)["text"], j["text"]);
    // Broken UTF-8 is mended so the output still parses.
    j["text"] =
        "a\xff"
        "b";
    // The stray byte becomes U+FFFD, the three bytes EF BF BD, and the "b" after it survives.
    EXPECT_EQ(Json::Write(j),
              "{\"text\":\"a\xEF\xBF\xBD"
              "b\"}");
}

TEST(Json, WritesFloatsAsShortestSinglePrecisionText) {
    Json::Value j;
    j["a"] = 1.5f;
    j["b"] = 1.4f;
    j["c"] = std::nextafter(0.7f, 1.f);
    j["d"] = 0.1;  // a double that is not a float keeps its own shortest text
    j["e"] = 2.f;
    // JSON has no NaN, so it is written as null.
    j["f"] = std::nanf("");
    j["g"] = 3000000000u;
    // This is -(2^53 + 1), which a double cannot hold, so it comes out right only if integers are
    // kept as integers.
    j["h"] = -9007199254740993LL;
    const std::string text = Json::Write(j);
    EXPECT_EQ(
        text,
        R"({"a":1.5,"b":1.4,"c":0.70000005,"d":0.1,"e":2,"f":null,"g":3000000000,"h":-9007199254740993})");
    // Reading and writing again gives the same text, and the same floats.
    auto back = Json::Parse(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(Json::Write(*back), text);
    // The getter must narrow to the same float that was written, one step above 0.7f.
    EXPECT_EQ(Json::GetFloat(*back, "c"), std::nextafter(0.7f, 1.f));
    EXPECT_EQ(Json::GetFloat(*back, "b"), 1.4f);
}

TEST(Json, ReadsFieldsAsNumbersOrStrings) {
    auto j =
        Json::Parse(R"({"n":3,"s":"3","neg":"-12","f":2.75,"fs":"2.75","big":4000000000,"bigs":"4000000000",
        "frac":3.9,"word":"three","t":true,"ts":"True","z":"0","o":{},"nul":null,"e":""})");
    ASSERT_TRUE(j.has_value());
    struct IntCase {
        const char* key;
        int32_t expected;
    } ints[] = {{"n", 3},     {"s", 3},  {"neg", -12}, {"f", 2},    {"frac", 3}, {"big", -1},    {"bigs", -1},
                {"word", -1}, {"t", -1}, {"o", -1},    {"nul", -1}, {"e", -1},   {"missing", -1}};
    // Numeric strings count as numbers and fractions are cut, so 3.9 reads as 3. What does not
    // fit, such as 4000000000, gives the default -1 and is neither wrapped nor clamped; so do
    // words, booleans, objects, null, "" and a missing key.
    for (const auto& c : ints) EXPECT_EQ(Json::GetInt(*j, c.key, -1), c.expected) << c.key;
    EXPECT_EQ(Json::GetLong(*j, "bigs", -1), 4000000000LL);
    EXPECT_EQ(Json::GetFloat(*j, "fs", -1.f), 2.75f);
    EXPECT_EQ(Json::GetFloat(*j, "s", -1.f), 3.f);
    EXPECT_EQ(Json::GetFloat(*j, "word", -1.f), -1.f);
    EXPECT_EQ(Json::GetString(*j, "n", "d"), "3");
    EXPECT_EQ(Json::GetString(*j, "f", "d"), "2.75");
    EXPECT_EQ(Json::GetString(*j, "o", "d"), "d");
    // An empty string is a value in its own right, so the default is not used, unlike for the
    // object above.
    EXPECT_EQ(Json::GetString(*j, "e", "d"), "");
    EXPECT_TRUE(Json::GetBool(*j, "t"));
    EXPECT_TRUE(Json::GetBool(*j, "ts"));
    // The default is true here so that a false can come only from the "0" itself; for "word"
    // below, true is the default coming back.
    EXPECT_FALSE(Json::GetBool(*j, "z", true));
    EXPECT_TRUE(Json::GetBool(*j, "n"));
    EXPECT_TRUE(Json::GetBool(*j, "word", true));
    // Reads on a non-object never throw.
    EXPECT_EQ(Json::GetInt(Json::Value::array({1, 2}), "n", 7), 7);
    EXPECT_EQ(Json::Find(Json::Value("x"), "n"), nullptr);
}

// Numbers a float field cannot hold read as the default; negative zero survives a write and a read.
TEST(Json, FloatFieldsOutOfRangeReadAsTheDefault) {
    auto j = Json::Parse(R"({"big":1e39,"small":-1e39,"bigs":"1e39","max":3.4028235e38,
        "tiny":1e-50,"nans":"NaN","infs":"-Infinity","int":16777217})");
    ASSERT_TRUE(j.has_value());
    // 1e39 exceeds the float range, and the default replaces it whether it is stored as a number
    // or as a string. The spelled-out "-Infinity" below is still read as infinity.
    for (const char* key : {"big", "small", "bigs"}) EXPECT_EQ(Json::GetFloat(*j, key, 7.f), 7.f) << key;
    EXPECT_EQ(Json::GetFloat(*j, "max"), std::numeric_limits<float>::max());
    // Too small is not out of range: the value becomes 0, not the default 7.
    EXPECT_EQ(Json::GetFloat(*j, "tiny", 7.f), 0.f);
    EXPECT_TRUE(std::isnan(Json::GetFloat(*j, "nans")));
    EXPECT_EQ(Json::GetFloat(*j, "infs"), -std::numeric_limits<float>::infinity());
    // 16777217 is 2^24 + 1, the first whole number a float cannot hold, and it rounds to 16777216.
    EXPECT_EQ(Json::GetFloat(*j, "int"), 16777216.f);
    // A record read with the default writes a number that reads again.
    Json::Value record;
    record["time"] = Json::GetFloat(*j, "big", 0.f);
    EXPECT_EQ(Json::Write(record), R"({"time":0})");

    Json::Value z;
    z["f"] = -0.f;
    z["d"] = -0.0;
    const std::string text = Json::Write(z);
    // Zero is written with a fraction here, though 2.f is written as "2", because an integer zero
    // has no sign to carry.
    EXPECT_EQ(text, R"({"f":-0.0,"d":-0.0})");
    auto back = Json::Parse(text);
    ASSERT_TRUE(back.has_value());
    // -0 equals 0 in a comparison, so the sign bit is tested; the positive default would make a
    // missing field fail.
    EXPECT_TRUE(std::signbit(Json::GetFloat(*back, "f", 1.f)));
    EXPECT_EQ(Json::Write(*back), text);
}
