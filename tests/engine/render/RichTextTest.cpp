/*
 * Runs the rich text parser over short labels and compares the results with hand-written runs,
 * where a run is text with an optional colour, a size and a bold flag. Parse is checked for tags
 * that nest, overlap, go unclosed or make no sense, and Plain for text cut off in the middle of a
 * tag. ParseColor supplies the expected colours of the named tags, so the tag table does not
 * depend on the palette, whose actual values are pinned in the last test.
 */
#include <gtest/gtest.h>

#include "engine/render/RichText.h"

using namespace sa;

namespace {

using TextRun = RichText::Run;

// No colour and size 0 stand for "not set by a tag", which is what text outside tags must carry.
TextRun Plain(std::string t) {
    return {std::move(t), std::nullopt, 0.f, false};
}
TextRun Colored(std::string t, Color c, float size = 0.f, bool bold = false) {
    return {std::move(t), c, size, bold};
}

const Color kGreenHex = Color::Hex(0x00FF23);

}  // namespace

TEST(RichTextTest, ParsesTheTagsLabelsUse) {
    struct Case {
        const char* text;
        std::vector<TextRun> runs;
    };
    const Case cases[] = {
        {"plain", {Plain("plain")}},
        {"", {}},
        {" + <color=#00FF23>5%</color>", {Plain(" + "), Colored("5%", kGreenHex)}},
        {"<size=22><color=#00FF23>+ 5% </color> revenue</size>",
         {Colored("+ 5% ", kGreenHex, 22.f), {" revenue", std::nullopt, 22.f, false}}},
        {"Require <color=cyan>Launch zone</color>.",
         {Plain("Require "), Colored("Launch zone", *RichText::ParseColor("cyan")), Plain(".")}},
        {"<b>A<color=red>B</color></b>C",
         {{"A", std::nullopt, 0.f, true}, Colored("B", *RichText::ParseColor("red"), 0.f, true), Plain("C")}},
        // Lower-case hex, short hex and alpha.
        {"<color=#90ee90>x", {Colored("x", Color::Hex(0x90EE90))}},
        {"<color=#F00>x", {Colored("x", Color(1, 0, 0))}},
        {"<color=#FF000080>x", {Colored("x", Color(1, 0, 0, 128 / 255.f))}},
        // Closing an outer tag first leaves the inner colour in force until its own close.
        {"<color=red>a<color=blue>b</color>c</color>d",
         {Colored("a", *RichText::ParseColor("red")), Colored("b", *RichText::ParseColor("blue")),
          Colored("c", *RichText::ParseColor("red")), Plain("d")}},
        // Unknown or malformed tags are shown as typed.
        {"a <i>b</i>", {Plain("a <i>b</i>")}},
        {"<color=nocolor>x</color>", {Plain("<color=nocolor>x")}},
        {"<size=big>x", {Plain("<size=big>x")}},
        {"1 < 2 > 0", {Plain("1 < 2 > 0")}},
        {"a <<b>c", {Plain("a <"), {"c", std::nullopt, 0.f, true}}},
        // A stray closing tag of a known kind is dropped.
        {"x</color>y", {Plain("xy")}},
        // Huge sizes are held to a sane maximum.
        {"<size=90000>x", {{"x", std::nullopt, RichText::kMaxSize, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Compares the whole list, so splitting one run in two or leaving an empty run behind
        // fails even when the visible text is right.
        EXPECT_EQ(RichText::Parse(c.text), c.runs);
    }
}

TEST(RichTextTest, TypingLetterByLetterHidesTheUnfinishedTag) {
    // The bound includes full.size(), so the finished text is tested too. At n = 4 the input is
    // "Go <" and must show "Go ", without the bracket.
    const std::string full = "Go <color=#00FF23>now</color>!";
    // Every prefix reads as the visible letters typed so far, never as tag pieces.
    for (size_t n = 0; n <= full.size(); ++n) {
        const std::string shown = RichText::Plain(full.substr(0, n));
        SCOPED_TRACE(full.substr(0, n));
        EXPECT_EQ(shown.find('<'), std::string::npos);
        EXPECT_EQ(shown.find('#'), std::string::npos);
        EXPECT_TRUE(std::string("Go now!").starts_with(shown));
    }
    struct Case {
        const char* text;
        const char* plain;
    };
    // An open bracket at the end is hidden only while it could still become a known tag: "<col"
    // may grow into a colour tag, but "< b", "<3" and "<i" cannot, so they stay visible.
    const Case cases[] = {
        {"ab<", "ab"},       {"ab<col", "ab"},   {"ab<color=#00F", "ab"}, {"ab</siz", "ab"},
        {"ab<size=2", "ab"}, {"a < b", "a < b"}, {"x <3", "x <3"},        {"a <i", "a <i"},
    };
    for (const Case& c : cases) EXPECT_EQ(RichText::Plain(c.text), c.plain) << c.text;
}

TEST(RichTextTest, ColourNames) {
    struct Case {
        const char* name;
        std::optional<Color> color;
    };
    // Names match in either case and both spellings of grey work. A hex form with a wrong digit
    // count or a non-hex digit gives no colour rather than black.
    const Case cases[] = {
        {"white", Color::White()},
        {"cyan", Color::Hex(0x3CD6FF)},
        {"CYAN", Color::Hex(0x3CD6FF)},
        {"red", Color::Hex(0xFF4D5E)},
        {"green", Color::Hex(0x5BE37D)},
        {"grey", Color::Hex(0x9AA0BF)},
        {"gray", Color::Hex(0x9AA0BF)},
        {"#12", std::nullopt},
        {"#GG0000", std::nullopt},
        {"", std::nullopt},
        {"#", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(RichText::ParseColor(c.name), c.color) << c.name;
}
