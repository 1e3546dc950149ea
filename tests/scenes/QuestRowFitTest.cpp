/*
 * Measures quest texts against the labels of a real row instead of looking at a drawn one. A
 * headless game is run for a few seconds, one row is instantiated in the quest list, and its
 * labels supply the box and text style. For each language the texts are translated and laid out
 * directly, without being set on the labels. The language is a static shared with the rest of the
 * process, so it is put back at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/driver/Runtime.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/core/startup/DisableBeginScreen.h"
#include "game/core/translation/Translation.h"
#include "game/goals/quests/WeeklyQuest.h"
#include "support/HeadlessGame.h"

namespace {

using game::Translation;

// A quest row's title (with the active mark) and description fit their labels in every language.
TEST(QuestRowFit, EveryQuestsTextsFitTheirRowInEveryLanguage) {
    // The process id keeps test processes running at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("sa-quest-row-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    auto runtime = test_support::OpenHeadlessGame(dir / "save");
    ASSERT_NE(runtime, nullptr);
    // Four seconds of game time turned into whole frames: at 0.25 s a frame that is 16.
    runtime->RunFrames(static_cast<int>(4.f / runtime->frameTime()));
    sa::World& world = runtime->world();
    sa::GameObject* content = world.FindPath("QuestList/SafeArea/Panel/Scroll/Content");
    ASSERT_NE(content, nullptr);
    sa::GameObject* row = sa::Templates::Default().Instantiate(world, "WeeklyQuestRow", content);
    ASSERT_NE(row, nullptr);
    auto* view = row->GetComponent<game::WeeklyQuest>();
    ASSERT_NE(view, nullptr);

    auto fits = [](const sa::Label& label, const std::string& text) {
        const sa::Rect box = sa::RectTransform::FrameOf(label.gameObject()).rect;
        const sa::TextStyle style = label.Style(sa::Color::White(), 1.f);
        // Only a wrapping label is limited by its box width here; any other passes 0. The box
        // height is passed either way.
        return sa::TextRenderer::Default().LayOut(text, style, style.wrap ? box.w : 0.f, box.h).fits;
    };
    const char* titles[] = {"Government quest", "Rocket quest"};
    const char* descriptions[] = {
        "Launch a government packet. Require <color=cyan>Launch zone</color>.",
        "Launch a rocket and sent supplies. Require <color=cyan>Launch zone</color>.",
        "Launch a rocket and sent probe. Require <color=cyan>Launch zone</color>."};
    for (const char* lang : {"en-US", "pt-BR", "es-ES"}) {
        Translation::CURRENT_LANG = lang;
        for (const char* t : titles) {
            // The title is measured with its active mark, the longer of its two forms.
            const std::string active = Translation::Translate(t) + " <color=cyan>" +
                                       Translation::Translate(game::WeeklyQuest::kActiveMark) + "</color>";
            EXPECT_TRUE(fits(*view->titletxt, active)) << lang << " " << active;
        }
        for (const char* d : descriptions) {
            const std::string text = Translation::Translate(d);
            EXPECT_TRUE(fits(*view->descriptiontxt, text)) << lang << " " << text;
        }
        // A time with a minus sign on both parts takes more room than plain digits; it is not
        // translated.
        EXPECT_TRUE(fits(*view->timetxt, "-19:-59")) << lang;
    }
    Translation::CURRENT_LANG = Translation::kEnglish;
    // The game is closed before its save folder is deleted.
    runtime.reset();
    // This static outlives the runtime, so it is reset for later tests in the same process.
    game::DisableBeginScreen::DISABLED_BEGIN_SCREEN = false;
    std::filesystem::remove_all(dir);
}

}  // namespace
