#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/driver/Runtime.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/core/startup/DisableBeginScreen.h"
#include "game/core/translation/Translation.h"
#include "game/goals/tutorial/SpeechScripts.h"
#include "game/presentation/dialog/HelpConversation.h"
#include "support/HeadlessGame.h"

namespace {

using game::Translation;

// Every sentence in every language fits the label that shows it, at the label's own size and style,
// shrinking no further than the legible floor and breaking lines only between words.
class TextFitTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("sa-text-fit-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        runtime = test_support::OpenHeadlessGame(dir / "save");
        ASSERT_NE(runtime, nullptr);
        runtime->RunFrames(static_cast<int>(4.f / runtime->frameTime()));  // the main scene is built
    }
    void TearDown() override {
        Translation::CURRENT_LANG = Translation::kEnglish;
        runtime.reset();
        game::DisableBeginScreen::DISABLED_BEGIN_SCREEN = false;
        std::filesystem::remove_all(dir);
    }

    // Why the sentence does not fit the label's box, or nothing.
    static std::string Overflow(const sa::Label& label, const std::string& text) {
        const sa::Rect box = sa::RectTransform::FrameOf(label.gameObject()).rect;
        if (box.w <= 0.f || box.h <= 0.f) return {};  // sized by its content
        const sa::TextStyle style = label.Style(sa::Color::White(), 1.f);
        const auto layout = sa::TextRenderer::Default().LayOut(text, style, style.wrap ? box.w : 0.f, box.h);
        if (layout.fits) return {};
        return "needs " + std::to_string(layout.width) + "x" + std::to_string(layout.height) + " at size " +
               std::to_string(layout.fontSize) + (layout.brokeWord ? ", a word cut" : "") + " in " +
               std::to_string(box.w) + "x" + std::to_string(box.h);
    }

    sa::Label* LabelAt(const std::string& path) {
        sa::GameObject* o = runtime->world().FindPath(path);
        return o ? o->GetComponent<sa::Label>() : nullptr;
    }

    std::filesystem::path dir;
    std::unique_ptr<sa::Runtime> runtime;
};

TEST_F(TextFitTest, EverySentenceFitsItsLabelInEveryLanguage) {
    // The scene's labels with a sentence of the table, read before any language is chosen.
    struct Shown {
        sa::Label* label;
        std::string english;
    };
    std::vector<Shown> shown;
    for (sa::Label* label : runtime->world().FindObjectsOfType<sa::Label>(true)) {
        if (Translation::IsInEnglish(label->text())) shown.push_back({label, label->text()});
    }
    ASSERT_GT(shown.size(), 50u) << "the scene's labels were not found";
    // Conversation pages are typed into the box's text label.
    sa::Label* dialogText = LabelAt("DialogBox/SafeArea/Box/Text");
    ASSERT_NE(dialogText, nullptr);
    std::vector<std::string> pages = game::SpeechScripts::Sentences();
    for (const std::string& s : game::HelpConversation::Sentences()) pages.push_back(s);

    for (const std::string& lang : {std::string("en-US"), std::string("pt-BR"), std::string("es-ES")}) {
        Translation::CURRENT_LANG = lang;
        for (const Shown& s : shown) {
            const std::string text = Translation::Translate(s.english);
            const std::string why = Overflow(*s.label, text);
            EXPECT_TRUE(why.empty()) << lang << " " << s.label->gameObject().path() << ": \"" << text << "\" " << why;
        }
        for (const std::string& page : pages) {
            if (page.find("{0}") != std::string::npos) continue;  // a news line, not a page
            const std::string text = Translation::Translate(page);
            const std::string why = Overflow(*dialogText, text);
            EXPECT_TRUE(why.empty()) << lang << " page \"" << text << "\" " << why;
        }
    }
}

// Numbers stay whole: a price too wide for its box overflows rather than splitting its digits.
TEST_F(TextFitTest, WordsAndNumbersBreakOnlyBetweenWords) {
    sa::TextStyle style;
    style.fontSize = 40.f;
    style.wrap = true;
    auto& text = sa::TextRenderer::Default();
    const auto price = text.LayOut("2,000", style, 60.f, 0.f);
    EXPECT_EQ(price.lines.size(), 1u);
    EXPECT_FALSE(price.fits);
    const auto words = text.LayOut("Quantidade de asteroides", style, 260.f, 0.f);
    EXPECT_TRUE(words.fits);
    for (const auto& line : words.lines) {
        std::string shownLine;
        for (const auto& p : line.pieces) shownLine += p.text;
        EXPECT_TRUE(shownLine == "Quantidade" || shownLine == "de" || shownLine == "asteroides" ||
                    shownLine == "de asteroides" || shownLine == " de asteroides")
            << shownLine;
    }
    style.bestFit = true;
    style.minSize = 26.f;
    const auto shrunk = text.LayOut("Configurações", style, 240.f, 60.f);
    EXPECT_TRUE(shrunk.fits);
    EXPECT_FALSE(shrunk.brokeWord);
    EXPECT_LT(shrunk.fontSize, 40.f);
    EXPECT_GE(shrunk.fontSize, 26.f);
}

}  // namespace
