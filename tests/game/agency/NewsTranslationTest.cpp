/*
 * Checks that every news line is known in English and comes out filled in, with its placeholders
 * kept, in all three languages, and reworded in the two that are not English. The lines from
 * News::WorldNews are joined by five templates written out here, and the whole list is run through
 * Translation once per language. The language and the loaded table are static state of
 * Translation, so the test puts both back at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/agency/news/News.h"
#include "game/core/translation/TextAssets.h"
#include "game/core/translation/Translation.h"

namespace game {
namespace {

// Every news text the ticker can show, in each language the game offers, from the game's own tables.
TEST(NewsTranslation, EveryNewsTextHasEachLanguage) {
    TextAssets::SetFolder(std::filesystem::path(SA_SOURCE_DIR) / "assets" / "text");
    Translation::Load();
    std::vector<std::string> texts = News::WorldNews();
    texts.insert(texts.end(),
                 {"New space agency called {0} is founded", "News: Space agency {0} creates new department",
                  "Space agency {0} buys company {1} for {2} units",
                  "Space Agency {0} launches new satellite to expand internet service",
                  "Space agency {0} makes expedition to new discovered planet {1}"});
    for (const char* lang : {"en-US", "pt-BR", "es-ES"}) {
        Translation::CURRENT_LANG = lang;
        for (const std::string& text : texts) {
            SCOPED_TRACE(std::string(lang) + ": " + text);
            EXPECT_TRUE(Translation::IsInEnglish(text));
            const std::string shown = Translation::Translate(text);
            EXPECT_FALSE(shown.empty());
            if (std::string(lang) != "en-US") {
                EXPECT_NE(shown, text) << "left in English";
            }
            // A slot is only demanded where the source text has it: the "buys company" template
            // needs {0}, {1} and {2}, a plain headline none.
            for (const char* slot : {"{0}", "{1}", "{2}"}) {
                if (text.find(slot) != std::string::npos) {
                    EXPECT_NE(shown.find(slot), std::string::npos) << slot;
                }
            }
        }
    }
    // Failed expectations above do not stop the test, so this reset is reached after them too.
    Translation::CURRENT_LANG = "en-US";
    Translation::LoadFromText("{}");
}

}  // namespace
}  // namespace game
