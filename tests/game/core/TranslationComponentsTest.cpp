/*
 * Tests the components that put translated text on screen and let the player choose a language.
 * The fixture installs a fresh preference store and a small two-language table, then makes a world
 * that the tests step by hand. Build lays out a begin screen whose LangButton reports through
 * listeners into a BeginScreen record. The choice travels from a button click or Skip into the
 * static CURRENT_LANG, the stored language and the screen's objects, and the tests read all three.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/store/PlayerStore.h"
#include "game/core/translation/LangButton.h"
#include "game/core/translation/TextTranslater.h"
#include "game/core/translation/Translation.h"
#include "support/TestFolder.h"

using namespace game;

namespace {

class TranslationComponentsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        sa::Log::SetEcho(false);
        dir_ = test_support::FreshTestFolder("lang");
        store_ = std::make_unique<sa::PreferenceStore>(
            sa::StoreOptions{dir_ / "prefs.db", dir_ / "prefs.key", {}, true});
        PlayerStore::SetStore(store_.get());
        ASSERT_TRUE(Translation::LoadFromText(R"json({
            "en-US": {"theme": "Select planet theme", "play": "Play", "skip": "Skip"},
            "pt-BR": {"theme": "Escolha o tema do planeta", "play": "Jogar", "skip": "Pular"}})json"));
        world = std::make_unique<sa::World>();
    }
    // The order matters: the world goes first, while its components can still reach the store,
    // then PlayerStore lets go of its pointer before the store is freed, and the folder is removed
    // last. The language and the table are static, so they are put back for other tests.
    void TearDown() override {
        world.reset();
        PlayerStore::SetStore(nullptr);
        store_.reset();
        std::filesystem::remove_all(dir_);
        Translation::CURRENT_LANG = Translation::kEnglish;
        Translation::LoadFromText("{}");
        sa::Log::SetEcho(true);
    }
    void Frames(int n, float dt = 0.25f) {
        for (int i = 0; i < n; ++i) world->Frame(dt);
    }
    // The caller gets a handle because the translater can remove itself. A handle then tests
    // false, where a raw pointer would dangle.
    sa::Label* MakeLabel(const std::string& text, sa::Handle<TextTranslater>* translater) {
        sa::GameObject* o = world->CreateObject("Label");
        auto* label = o->AddComponent<sa::Label>(text);
        *translater = sa::Handle<TextTranslater>(o->AddComponent<TextTranslater>());
        return label;
    }

    std::unique_ptr<sa::World> world;

  private:
    std::filesystem::path dir_;
    std::unique_ptr<sa::PreferenceStore> store_;
};

TEST_F(TranslationComponentsTest, TextTranslaterTranslatesEnglishLabelsThenGoes) {
    sa::Handle<TextTranslater> english, other;
    sa::Label* play = MakeLabel("Play", &english);
    sa::Label* name = MakeLabel("StarLab1", &other);
    Frames(4);
    EXPECT_EQ(play->text(), "Play");  // nothing to do while the game speaks English
    Translation::CURRENT_LANG = "pt-BR";
    // A single frame after the language change is enough for the label to follow it.
    Frames(1);
    EXPECT_EQ(play->text(), "Jogar");
    play->SetText("Play");  // set back to English by other code within the two seconds
    Frames(1);
    EXPECT_EQ(play->text(), "Jogar");
    // Eight frames of 0.25 s are two seconds, after which the translater of the translated label
    // is gone. "StarLab1" is not in the English column, so its own translater has found nothing to
    // do and remains.
    Frames(8);
    EXPECT_FALSE(english);
    EXPECT_EQ(name->text(), "StarLab1");
    EXPECT_TRUE(other);  // a label that is not English keeps its translater
}

// Build's listeners hold a reference to this record, so it must stay alive for as long as buttons
// are clicked or frames run.
struct BeginScreen {
    sa::GameObject* languages = nullptr;  // the language buttons' parent
    sa::GameObject* skip = nullptr;
    sa::Label* skipText = nullptr;
    sa::Label* title = nullptr;
    std::vector<sa::GameObject*> themes;
    sa::Button* play = nullptr;
    LangButton* portuguese = nullptr;
    std::vector<std::string> triggers;
    int plays = 0;
};

void Build(sa::World& world, BeginScreen& s) {
    world.BeginBuild();
    sa::GameObject* switchTheme = world.CreateObject("SwitchTheme");
    s.languages = world.CreateObject("Languages", switchTheme);
    // The title and the theme group are never handed to the LangButton. They carry tags instead,
    // which therefore have to stay as they are.
    sa::GameObject* titleObject = world.CreateObject("Title");
    titleObject->SetTag("TitleSwitchTheme");
    s.title = titleObject->AddComponent<sa::Label>("Choose");
    sa::GameObject* group = world.CreateObject("Themes");
    group->SetTag("ThemeChoiceGroup");
    for (const char* n : {"Earth", "Mars"}) {
        s.themes.push_back(world.CreateObject(n, group));
        s.themes.back()->SetActive(false);
    }
    s.skip = world.CreateObject("Skip");
    s.skipText = world.CreateObject("Text", s.skip)->AddComponent<sa::Label>("Skip");
    s.skip->SetActive(false);
    s.play = world.CreateObject("Play")->AddComponent<sa::Button>();
    s.play->onClick.AddListener([&s] { ++s.plays; });
    sa::GameObject* pt = world.CreateObject("pt-BR", s.languages);
    pt->AddComponent<sa::Button>();
    s.portuguese = pt->AddComponent<LangButton>();
    s.portuguese->lenguage = "pt-BR";
    s.portuguese->skipButton = s.skip->handle();
    s.portuguese->playPressButton = sa::Handle<sa::Button>(s.play);
    s.portuguese->screenAnimator.AddListener([&s](const std::string& t) { s.triggers.push_back(t); });
    world.EndBuild();
}

TEST_F(TranslationComponentsTest, ChoosingALanguageStoresItAndLeadsToTheThemes) {
    BeginScreen s;
    Build(*world, s);
    Frames(1);
    EXPECT_FALSE(s.skip->activeSelf());  // nothing chosen yet
    EXPECT_EQ(LangButton::GetLang(), "Undefined");

    // The click goes through the plain Button beside the LangButton, which shows that the
    // LangButton has hooked itself to it. The language, the title and the first trigger are
    // checked before another frame runs, so they must change within the click.
    s.portuguese->gameObject().GetComponent<sa::Button>()->onClick.Invoke();
    EXPECT_EQ(Translation::CURRENT_LANG, "pt-BR");
    EXPECT_EQ(LangButton::GetLang(), "pt-BR");
    EXPECT_EQ(s.title->text(), "Escolha o tema do planeta");
    EXPECT_EQ(s.triggers, std::vector<std::string>{"CloseLanguage"});
    // One frame is 0.25 s, short of the 0.4 s wait, so the themes are still hidden. Two more reach
    // 0.75 s.
    Frames(1);
    EXPECT_FALSE(s.themes[0]->activeSelf());
    Frames(2);  // 0.4 s later
    EXPECT_TRUE(s.themes[0]->activeSelf());
    EXPECT_TRUE(s.themes[1]->activeSelf());
    EXPECT_EQ(s.triggers, (std::vector<std::string>{"CloseLanguage", "OpenChoice"}));
    EXPECT_FALSE(s.languages->activeSelf());
}

TEST_F(TranslationComponentsTest, SkipTakesTheStoredLanguageOrEnglish) {
    struct Case {
        const char* stored;  // nullptr: nothing stored
        const char* chosen;
        bool skipShown;
        const char* skipText;  // in the language it keeps, before any choice is made
    };
    // The store is kept from one case to the next, so the case with nothing stored has to come
    // first. "Undefined" counts as no choice, just like an absent value.
    const Case cases[] = {{nullptr, "en-US", false, "Skip"},
                          {"Undefined", "en-US", false, "Skip"},
                          {"pt-BR", "pt-BR", true, "Pular"}};
    for (const Case& c : cases) {
        // Assigning the new world directly would construct it while the old one still existed.
        world.reset();  // worlds go in the reverse order of their making
        world = std::make_unique<sa::World>();
        if (c.stored) LangButton::SetLang(c.stored);
        // No case chooses this language and the table does not hold it, so any change made by
        // showing Skip would be noticed.
        Translation::CURRENT_LANG = "es-ES";
        BeginScreen s;
        Build(*world, s);
        Frames(1);
        EXPECT_EQ(s.skip->activeSelf(), c.skipShown) << (c.stored ? c.stored : "none");
        EXPECT_EQ(s.skipText->text(), c.skipText);
        EXPECT_EQ(Translation::CURRENT_LANG, "es-ES") << "showing Skip changes no language";
        s.portuguese->Skip();
        EXPECT_EQ(Translation::CURRENT_LANG, c.chosen);
        // Skip also presses Play, once. The record is new in each case, so the count starts at
        // zero.
        EXPECT_EQ(s.plays, 1);
        Frames(3);  // 0.4 s later
        EXPECT_FALSE(world->FindObject("SwitchTheme")->activeSelf());
    }
}

}  // namespace
