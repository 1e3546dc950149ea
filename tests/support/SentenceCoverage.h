#pragma once
// Sentences that are not Translate("...") literals (dialog pages, titles) escape the code-wide
// check; their owners run them through this: each must be in the English column, and every other
// language must have its own, non-empty text for it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/core/translation/TextAssets.h"
#include "game/core/translation/Translation.h"

namespace test_support {

inline void ExpectEverySentenceInEveryLanguage(const std::vector<std::string>& sentences) {
    using game::Translation;
    game::TextAssets::SetFolder(std::filesystem::path(SA_SOURCE_DIR) / "assets" / "text");
    Translation::Load();
    const auto english = Translation::GetLanguageValues(Translation::kEnglish);
    for (const std::string& sentence : sentences) {
        std::string id;
        for (const auto& [key, text] : english) {
            if (Translation::Normalise(text) == Translation::Normalise(sentence)) id = key;
        }
        if (id.empty()) {
            ADD_FAILURE() << "not in the English column: " << sentence;
            continue;
        }
        for (const char* lang : {"pt-BR", "es-ES"}) {
            const auto values = Translation::GetLanguageValues(lang);
            const auto it = values.find(id);
            if (it == values.end()) {
                ADD_FAILURE() << lang << " lacks " << id;
                continue;
            }
            EXPECT_FALSE(it->second.empty()) << lang << " " << id;
            EXPECT_NE(it->second, english.at(id)) << lang << " " << id << " left in English";
        }
    }
}

}  // namespace test_support
