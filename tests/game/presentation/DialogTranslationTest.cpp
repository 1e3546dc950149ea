#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/core/translation/TextAssets.h"
#include "game/core/translation/Translation.h"
#include "game/presentation/dialog/HelpConversation.h"
#include "support/SentenceCoverage.h"

namespace game {
namespace {

// The pages of the box's own conversations are not Translate("...") literals, so the code-wide
// sentence check does not see them: every one must be in every language here.
TEST(DialogTranslation, EveryPageSentenceIsInEveryLanguage) {
    test_support::ExpectEverySentenceInEveryLanguage(HelpConversation::Sentences());
    Translation::LoadFromText("{}");
}

}  // namespace
}  // namespace game
