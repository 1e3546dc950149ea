#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/core/translation/TextAssets.h"
#include "game/core/translation/Translation.h"
#include "game/presentation/dialog/HelpConversation.h"

namespace game {
namespace {

// The pages of the box's own conversations are not Translate("...") literals, so the code-wide
// sentence check does not see them: every one must be in every language here.
TEST(DialogTranslation, EveryPageSentenceIsInEveryLanguage) {
    TextAssets::SetFolder(std::filesystem::path(SA_SOURCE_DIR) / "assets" / "text");
    Translation::Load();
    const auto english = Translation::GetLanguageValues(Translation::kEnglish);
    for (const std::string& sentence : HelpConversation::Sentences()) {
        std::string id;
        for (const auto& [key, text] : english) {
            if (Translation::Normalise(text) == Translation::Normalise(sentence)) id = key;
        }
        ASSERT_FALSE(id.empty()) << "not in the English column: " << sentence;
        for (const char* lang : {"pt-BR", "es-ES"}) {
            const auto values = Translation::GetLanguageValues(lang);
            const auto it = values.find(id);
            ASSERT_NE(it, values.end()) << lang << " lacks " << id;
            EXPECT_FALSE(it->second.empty()) << lang << " " << id;
            EXPECT_NE(it->second, english.at(id)) << lang << " " << id << " left in English";
        }
    }
    Translation::LoadFromText("{}");
}

}  // namespace
}  // namespace game
