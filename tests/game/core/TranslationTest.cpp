/*
 * Tests the Translation lookup on a small table written in the file. The fixture records every log
 * line while it runs, because a missing sentence or id shows in the log as well as in the returned
 * text. The table, the current language and the log are shared static state, so SetUp sets them
 * and TearDown puts them back. The tests cover markers and tags, remembered results across
 * language changes, the fallback to English and tables that fail to load.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/translation/Translation.h"

using game::Translation;

namespace {

// After JSON decoding the quotes still have a backslash in front of them, which the lookup has to
// see past. dup1 and dup2 share one English sentence, and only_en is missing from the other two
// languages on purpose.
const char* const kTable = R"json({
            "en-US": {"pop": "Not enough popularity", "play": "Press (@Play@)", "warn": "Mind the (#gap#)",
                      "quote": "Say \\\"hi\\\"", "dup1": "Twice", "dup2": "Twice", "only_en": "English only"},
            "pt-BR": {"pop": "Popularidade insuficiente", "play": "Toque em (@Jogar@)", "warn": "Cuidado com o (#vão#)",
                      "quote": "Diga \\\"oi\\\"", "dup1": "Primeiro", "dup2": "Segundo"},
            "es-ES": {"pop": "Popularidad insuficiente", "play": "Pulsa (@Jugar@)", "warn": "Cuidado con el (#hueco#)",
                      "quote": "Di \\\"hola\\\"", "dup1": "Primero", "dup2": "Segundo"}
        })json";

// Log lines of one kind written while the fixture runs.
class TranslationTest : public ::testing::Test {
  protected:
    // Subscribes before loading, so anything the load itself writes is recorded too. The callback
    // holds this fixture, so TearDown has to unsubscribe it.
    void SetUp() override {
        sa::Log::SetEcho(false);
        sub_ = sa::Log::Subscribe([this](sa::LogKind kind, const std::string& text, const std::string&) {
            lines.push_back({kind, text});
        });
        ASSERT_TRUE(Translation::LoadFromText(kTable));
        Translation::CURRENT_LANG = "pt-BR";
    }
    void TearDown() override {
        sa::Log::Unsubscribe(sub_);
        sa::Log::SetEcho(true);
        Translation::CURRENT_LANG = Translation::kEnglish;
        Translation::LoadFromText("{}");
    }
    int Count(sa::LogKind kind) const {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const auto& l : lines) n += l.first == kind;
        return n;
    }
    std::vector<std::pair<sa::LogKind, std::string>> lines;

  private:
    int sub_ = 0;
};

TEST_F(TranslationTest, LooksUpTheSentenceAndShowsMarkersAsColours) {
    struct Case {
        const char* lang;
        const char* sentence;
        const char* shown;
    };
    // The sentence is matched without tags or markers: "Press Play" finds "Press (@Play@)", takes
    // the Portuguese "Toque em (@Jogar@)" and shows the (@ @) pair as cyan. The (# #) pair becomes
    // red in the same way.
    const Case cases[] = {
        {"pt-BR", "Not enough popularity", "Popularidade insuficiente"},
        {"pt-BR", "<b>Not enough</b> popularity", "Popularidade insuficiente"},  // tags are not part of it
        {"pt-BR", "Press Play", "Toque em <color=cyan>Jogar</color>"},
        {"pt-BR", "Press <color=cyan>Play</color>", "Toque em <color=cyan>Jogar</color>"},
        {"pt-BR", "Mind the (#gap#)", "Cuidado com o <color=red>vão</color>"},
        {"pt-BR", "Say \"hi\"", "Diga \"oi\""},
        {"pt-BR", "Twice", "Segundo"},                              // the last id in table order wins
        {"en-US", "Press Play", "Press <color=cyan>Play</color>"},  // English is served from the table too
        {"en-US", "Say \"hi\"", "Say \"hi\""},
    };
    for (const Case& c : cases) {
        Translation::CURRENT_LANG = c.lang;
        EXPECT_EQ(Translation::Translate(c.sentence), c.shown) << c.lang << ": " << c.sentence;
    }
    // Every sentence above is in the table, so none may be reported as missing.
    EXPECT_EQ(Count(sa::LogKind::Warning) + Count(sa::LogKind::Log), 0);
}

TEST_F(TranslationTest, AnUnknownSentenceComesBackWithoutTagsAndIsReportedOnce) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Translation::Translate("Put at least one <color=cyan>goal</color>"),
                  "Put at least one goal");
    }
    ASSERT_EQ(Count(sa::LogKind::Log), 1);
    // Index 0 also shows that loading the table wrote nothing before this line.
    EXPECT_EQ(lines[0].second, "<color=red>Tradução não encontrada: </color>Put at least one goal");
}

TEST_F(TranslationTest, ALanguageChangeShowsAtOnceForCachedSentences) {
    EXPECT_EQ(Translation::Translate("Not enough popularity"), "Popularidade insuficiente");
    // Asked twice so that the second answer can come from the cache. The language changes below
    // must not return that remembered text, not even on the way back to Portuguese.
    EXPECT_EQ(Translation::Translate("Not enough popularity"), "Popularidade insuficiente");
    Translation::CURRENT_LANG = "es-ES";
    EXPECT_EQ(Translation::Translate("Not enough popularity"), "Popularidad insuficiente");
    Translation::CURRENT_LANG = "en-US";
    EXPECT_EQ(Translation::Translate("Not enough popularity"), "Not enough popularity");
    Translation::CURRENT_LANG = "pt-BR";
    EXPECT_EQ(Translation::Translate("Not enough popularity"), "Popularidade insuficiente");
}

TEST_F(TranslationTest, AnIdMissingFromALanguageFallsBackToEnglishLoggedOnce) {
    // Portuguese comes twice but warns once, so four lookups give three warnings. "fr-FR" has no
    // column at all and is treated like a language that lacks the id.
    for (const char* lang : {"pt-BR", "pt-BR", "es-ES", "fr-FR"}) {
        Translation::CURRENT_LANG = lang;
        EXPECT_EQ(Translation::Translate("English only"), "English only") << lang;
    }
    EXPECT_EQ(Count(sa::LogKind::Warning), 3);  // once for each language that lacks it
    EXPECT_EQ(Count(sa::LogKind::Error) + Count(sa::LogKind::Exception), 0);
}

TEST_F(TranslationTest, SentencesAskedForBeforeTheTableLoadedAreFoundAfterIt) {
    // The failed load also drops the table from SetUp, so the sentence comes back unchanged. That
    // miss must not be remembered once a good table is loaded.
    Translation::LoadFromText("not json");
    EXPECT_EQ(Translation::Translate("Not enough popularity"), "Not enough popularity");
    ASSERT_TRUE(Translation::LoadFromText(kTable));
    EXPECT_EQ(Translation::Translate("Not enough popularity"), "Popularidade insuficiente");
}

TEST_F(TranslationTest, IsInEnglishAcceptsOnlyEnglishColumnSentences) {
    EXPECT_TRUE(Translation::IsInEnglish("Not enough popularity"));
    EXPECT_TRUE(Translation::IsInEnglish("<size=30>Not enough popularity</size>"));
    EXPECT_TRUE(Translation::IsInEnglish("Press (@Play@)"));
    EXPECT_FALSE(Translation::IsInEnglish("Popularidade insuficiente"));
    // The start of a sentence is not a match; the whole of it has to be in the column.
    EXPECT_FALSE(Translation::IsInEnglish("Not enough"));
    EXPECT_FALSE(Translation::IsInEnglish(""));
}

TEST_F(TranslationTest, ATableWithoutAnEnglishColumnIsRefused) {
    // A refused table leaves nothing behind: the earlier one is gone as well, so the lookup
    // returns the English sentence although the language is still Portuguese.
    EXPECT_FALSE(Translation::LoadFromText(R"({"pt-BR": {"pop": "Popularidade insuficiente"}})"));
    EXPECT_EQ(Count(sa::LogKind::Error), 1);
    EXPECT_EQ(Translation::Translate("Not enough popularity"), "Not enough popularity");
    EXPECT_TRUE(Translation::Languages().empty());
}

}  // namespace
