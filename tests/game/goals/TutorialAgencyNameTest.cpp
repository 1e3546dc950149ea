/*
 * Runs tables of names through AgencyNameRule. Accept trims what was typed and returns it only if
 * at least four characters remain; Insert puts a name into a sentence so that markup and braces in
 * it appear as typed.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/render/RichText.h"
#include "game/core/translation/AgencyNameRule.h"

namespace game {
namespace {

TEST(TutorialAgencyName, AcceptsOnlyFourCharactersOnceTrimmed) {
    struct Case {
        const char* typed;
        std::optional<std::string> saved;
    };
    // "ação" is four characters in six bytes and passes, while "açã" is three characters in five
    // bytes and is refused; a byte count would let both in.
    const Case cases[] = {
        {"abc", std::nullopt},  {"abcd", "abcd"},
        {"  abcd  ", "abcd"},   {"   a", std::nullopt},  // three spaces and a letter: one character
        {"    ", std::nullopt}, {"", std::nullopt},
        {"\tab c\n", "ab c"},   {"ação", "ação"},  // characters, not bytes
        {"açã", std::nullopt},  {"<b>x</b>", "<b>x</b>"},
        {"{0}", std::nullopt},  {"{0}{1}", "{0}{1}"},
    };
    for (const Case& c : cases) EXPECT_EQ(AgencyNameRule::Accept(c.typed), c.saved) << '"' << c.typed << '"';
}

TEST(TutorialAgencyName, ShowsAsPlainTextInsideRichTextAndIsNeverAFormat) {
    struct Case {
        const char* name;
        const char* shown;  // what a rich-text label draws of "called {0}!"
    };
    const Case cases[] = {
        {"Nova", "called Nova!"},
        {"<b>x</b>", "called <b>x</b>!"},
        {"<color=red>Red</color>", "called <color=red>Red</color>!"},
        {"{0}{1}", "called {0}{1}!"},
        {"100%", "called 100%!"},
    };
    for (const Case& c : cases) {
        const std::string filled = AgencyNameRule::Insert("called {0}!", c.name);
        std::string drawn = sa::RichText::Plain(filled);
        // U+2060 is an invisible word joiner that may be left in the filled text. It takes three
        // bytes in UTF-8, hence the 3, and is removed before comparing because it draws nothing.
        for (std::size_t at; (at = drawn.find("\u2060")) != std::string::npos;) drawn.erase(at, 3);
        EXPECT_EQ(drawn, c.shown) << c.name;
    }
    // Each slot is filled, and a sentence without one comes back unchanged.
    EXPECT_EQ(AgencyNameRule::Insert("{0} and {0}", "Ag"), "Ag and Ag");
    EXPECT_EQ(AgencyNameRule::Insert("no slot", "Ag"), "no slot");
}

}  // namespace
}  // namespace game
