/*
 * Checks the text helpers on UTF-8 input: stripping tags, filtering characters, trimming and
 * splitting, lower-casing, filling placeholders and replacing. A recurring rule is that one pass
 * over the input decides the result, so text that was put in is not scanned again.
 */
#include <gtest/gtest.h>

#include "engine/util/TextUtil.h"

using namespace sa;
using Strings = std::vector<std::string>;

TEST(TextUtil, StripsShortestTagRuns) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"<color=red>Fail</color>", "Fail"},
        {"a<b>c<d", "ac<d"},       // an unclosed "<" stays
        {"<<b>>", ">"},            // shortest run from the first "<"
        {"x<a\nb>y", "x<a\nb>y"},  // a tag never spans a line break
        {"<size=22><color=#00FF23>+ 5% </color> revenue</size>", "+ 5%  revenue"},
        {"no tags", "no tags"},
        {"<>", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(TextUtil::StripTags(c.in), c.out) << c.in;
}

TEST(TextUtil, FiltersCharacters) {
    // The accented letter is dropped, not turned into a plain one; likewise the Arabic digit below
    // does not count as a digit.
    EXPECT_EQ(TextUtil::KeepAlphanumeric("Ag-ência 42_!"), "Agncia42");
    EXPECT_EQ(TextUtil::DigitsOnly("Price: 25,000 coins ٣"), "25000");
}

TEST(TextUtil, TrimsAndSplitsAtUnicodeWhiteSpace) {
    // The bytes C2 A0 are a no-break space and E3 80 80 an ideographic space, so trimming has to
    // decode UTF-8 and cannot go byte by byte.
    EXPECT_EQ(TextUtil::Trim(" \t\xC2\xA0name\xE3\x80\x80 "), "name");
    EXPECT_EQ(TextUtil::Trim("  "), "");
    EXPECT_TRUE(TextUtil::IsBlank("\xC2\xA0\n"));
    EXPECT_FALSE(TextUtil::IsBlank(" a "));
    EXPECT_EQ(TextUtil::SplitWhiteSpace("  I  come\tin\n peace "), (Strings{"I", "come", "in", "peace"}));
    // With the flag set, empty pieces are kept: the spaces at both ends yield an empty string
    // each. Without it, runs of white space act as one separator.
    EXPECT_EQ(TextUtil::SplitWhiteSpace(" a b ", true), (Strings{"", "a", "b", ""}));
    EXPECT_EQ(TextUtil::SplitWhiteSpace(""), Strings{});
    EXPECT_EQ(TextUtil::Split("a:b::", ':'), (Strings{"a", "b", "", ""}));
}

TEST(TextUtil, LowerCaseIsInvariant) {
    EXPECT_EQ(TextUtil::ToLowerInvariant("HeLLo ÀÉÎÕÜ ŁŻ ΣΩ ПРИВЕТ Ё 123 🚀"),
              "hello àéîõü łż σω привет ё 123 🚀");
    // The Turkish dotted capital is not folded to a plain "i".
    EXPECT_EQ(TextUtil::ToLowerInvariant("I\xC4\xB0"), "i\xC4\xB0");
}

TEST(TextUtil, FormatFillsPlaceholdersInOnePass) {
    struct Case {
        const char* format;
        Strings args;
        const char* out;
    } cases[] = {
        {"New space agency called {0} is founded", {"Nova"}, "New space agency called Nova is founded"},
        {"{1} before {0}", {"a", "b"}, "b before a"},
        {"{0}{0}", {"x"}, "xx"},
        // Player text is never read as a format.
        {"Hello {0}!", {"{0}{1}"}, "Hello {0}{1}!"},
        {"{0} and {1}", {"{1}", "b"}, "{1} and b"},
        {"{{0}} {0}", {"v"}, "{0} v"},
        {"{2} {x} { {0", {"a"}, "{2} {x} { {0"},
        {"{99999999999}", {"a"}, "{99999999999}"},
    };
    // Doubled braces stand for single ones. A placeholder without a matching argument stays as
    // written, and so does an index too large for 32 bits.
    for (const auto& c : cases) EXPECT_EQ(TextUtil::FormatWith(c.format, c.args), c.out) << c.format;
    EXPECT_EQ(TextUtil::Format("{0} has {1} at {2}", std::string("Ana"), 12, 1.5f), "Ana has 12 at 1.5");
}

TEST(TextUtil, ReplaceAllScansOnce) {
    // Inserted text must not be searched again, or replacing "a" by "aa" would never end.
    EXPECT_EQ(TextUtil::ReplaceAll("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(TextUtil::ReplaceAll("25000 and 25000", "25000", "25k"), "25k and 25k");
    // An empty search text would match at any position, so it leaves the input alone.
    EXPECT_EQ(TextUtil::ReplaceAll("abc", "", "x"), "abc");
}
