/*
 * Builds the settings screen as one panel with two pages that take turns: look, theme and
 * characters on the first, sound, accessibility, language and save on the second. Controls are
 * bound to setting keys or ask for the current value, so the panel keeps no copy of the settings.
 * Which page shows is read from whether the options page is active, and showPage switches both
 * sides together. The character assets must be built first, since the mascot draws on them, and
 * showPage can be made only once both pages exist. Opening the panel goes back to the first page.
 */
#include "scenes/main/SettingsPanel.h"

#include "engine/ui/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Switch.h"
#include "engine/core/World.h"
#include "game/core/CoreKeys.h"
#include "game/core/startup/SaveNotice.h"
#include "game/core/store/Player.h"
#include "game/core/store/SaveTransfer.h"
#include "game/core/translation/LangButton.h"
#include "game/core/translation/TextTranslater.h"
#include "game/core/translation/Translation.h"
#include "game/presentation/PresentationKeys.h"
#include "game/presentation/buttons/PressButton.h"
#include "game/presentation/panels/EventOnEnable.h"
#include "game/presentation/settings/AccessibilitySetup.h"
#include "game/presentation/settings/CharacterProvider.h"
#include "game/presentation/settings/SettingChoice.h"
#include "game/presentation/settings/SettingPanelSlide.h"
#include "game/presentation/settings/SettingToggle.h"
#include "game/presentation/settings/ThemeButton.h"
#include "game/presentation/visibility/DisableAfter.h"
#include "scenes/build/UiBuilder.h"
#include "scenes/main/CharacterShop.h"
#include "scenes/main/MainSceneParts.h"
#include "scenes/main/ThemeCard.h"

namespace scenes {

namespace {

constexpr float kPanelWidth = 1016.f;
// The same place as the selling and services panels: from 226 to 226 + 1338 = 1564 above the
// bottom of the safe area.
constexpr float kPanelBottom = 226.f, kPanelHeight = 1338.f;
constexpr float kInner = 952.f;
// Rows are placed by hand 128 apart (136, 264, 392 and so on), which leaves a gap of 12 between
// them. A taller row needs new offsets for what stands below it.
constexpr float kRowHeight = 116.f;

// Marks a label's text as a phrase to translate and returns the label, so that it can wrap
// AddLabel. Percentages and the languages' own names do without it.
sa::Label* Translated(sa::Label* label) {
    label->gameObject().AddComponent<game::TextTranslater>();
    return label;
}

// Lays the background and the name, which ends at 28 + 330 = 358, and returns the row so that the
// caller can put its control to the right of that. The y counts from the parent's top and is
// negative downwards.
sa::GameObject* Row(sa::GameObject* panel, const char* name, const char* text, float y) {
    sa::GameObject* row = MakeRect(panel, name, anchor::kTop, {0.f, y}, {kInner, kRowHeight});
    AddImage(row, sa::Color::Hex(0x1B2A5C, 0.7f), "panel", 64.f);
    Translated(AddLabel(MakeRect(row, "Name", anchor::kLeft, {28.f, 0.f}, {330.f, 80.f}), text, type::kBody,
                        palette::kText, true, sa::UiAlign::MiddleLeft));
    return row;
}

// A slider with its value label at the right end of a row.
void AddSlider(sa::GameObject* row, const game::Key<float>& key, float min, float max, int multiplier,
               int decimals, bool whole) {
    // The slider covers 370 to 770 and the value label 808 to 928, so the figure has room of its
    // own beside the handle.
    sa::GameObject* s = MakeRect(row, "Slider", anchor::kLeft, {370.f, 0.f}, {400.f, 52.f});
    auto* slider = s->AddComponent<sa::Slider>();
    // The camera speed needs fractions: between its limits of 0.1 and 1, whole steps would leave
    // only 1.
    slider->SetWholeNumbers(whole);
    sa::Label* value = AddLabel(MakeRect(row, "Value", anchor::kRight, {-24.f, 0.f}, {120.f, 80.f}), "",
                                type::kButton, palette::kPrimary, true, sa::UiAlign::MiddleRight);
    auto* slide = s->AddComponent<game::SettingPanelSlide>();
    // Ties the slider to its setting by key, so the same function serves the volumes (0 to 100,
    // multiplier 1) and the camera speed (0.1 to 1, multiplier 10, one decimal).
    slide->setting = key;
    slide->minimumValue = min;
    slide->maximumValue = max;
    slide->fakeValueMultiplier = multiplier;
    slide->shownDecimals = decimals;
    slide->value = sa::Handle<sa::Label>(value);
}

void AddHeading(sa::GameObject* panel, const char* name, const char* text, float y) {
    Translated(AddLabel(MakeRect(panel, name, anchor::kTop, {0.f, y}, {kInner, 56.f}), text, type::kBody,
                        palette::kTextSecondary, true, sa::UiAlign::LowerLeft));
}

// A switch at the right end of a row, bound to an unlock flag.
void AddSwitch(sa::GameObject* row, const std::string& flag, bool byDefault) {
    sa::GameObject* sw = MakeRect(row, "Switch", anchor::kRight, {-28.f, 0.f}, {160.f, 80.f});
    // The switch is drawn 160 by 80; the minimum hit size lets a finger reach it without making it
    // look larger.
    sw->AddComponent<sa::Switch>()->SetMinHitSize({kTouchTarget, kTouchTarget});
    auto* toggle = sw->AddComponent<game::SettingToggle>();
    toggle->boolKey = flag;
    // The state to assume while the player has not yet set the flag.
    toggle->defaultValue = byDefault;
}

// A press button of a group of choices, lit while it is the current one.
game::PressButton* AddChoice(sa::GameObject* parent, const std::string& name, const std::string& text, sa::Vec2 anchorAt,
                             sa::Vec2 offset, sa::Vec2 size, std::function<bool()> chosen) {
    game::PressButton* b = MakePressButton(parent, name, text, anchorAt, offset, size, false);
    // The hit size belongs to each graphic, so it is set on the whole set the button carries, not
    // just on one.
    for (sa::Graphic* g : b->gameObject().GetComponents<sa::Graphic>()) g->SetMinHitSize({kTouchTarget, kTouchTarget});
    auto* choice = b->gameObject().AddComponent<game::SettingChoice>();
    // A question instead of a stored state: each button of a group asks the setting itself whether
    // it is the current one, so the buttons need not know of each other and no selection has to be
    // kept in step.
    choice->chosen = std::move(chosen);
    choice->chosenSprite = "button_primary";
    choice->otherSprite = "button_secondary";
    choice->label = sa::Handle<sa::Label>(b->gameObject().Find("Text")->GetComponent<sa::Label>());
    // The text colour changes along with the sprite: dark on the lit button, light on the others.
    choice->chosenTextColor = palette::kSpaceDeep;
    choice->otherTextColor = palette::kText;
    return b;
}

// The code names the language to the game and also names the button's object; the name is shown as
// it stands.
struct LanguageChoice {
    const char* code;
    const char* name;  // in its own language, as on the begin screen
};
// Codes are compared with Translation::CURRENT_LANG as whole strings, so "en" would not match
// "en-US". The loop that makes the buttons counts to 3 and must grow with this table.
constexpr LanguageChoice kLanguages[] = {{"en-US", "English"}, {"pt-BR", "Português"}, {"es-ES", "Español"}};

// Tells the player, in the save notice over everything, how an export or an import went.
void Tell(sa::World& world, const game::SaveTransfer::Outcome& o) {
    // An empty title means the outcome has nothing to tell, and no notice appears.
    if (o.title.empty()) return;
    // If the world has no SaveNotice, the message is dropped without a sign to the player.
    if (auto* notice = world.FindObjectOfType<game::SaveNotice>(true)) notice->Tell(o.title, o.text, o.args);
}

// The second page: sound, accessibility, language and the save's export and import.
sa::GameObject* BuildOptionsPage(sa::GameObject* panel) {
    // Fills the panel, so its rows count from the same top edge as the first page's and also start
    // at 136, below the title that both pages share.
    sa::GameObject* page = MakeFill(panel, "Options");
    sa::GameObject* music = Row(page, "MusicVolume", "Music volume", -136.f);
    AddSlider(music, game::PresentationKeys::kMusicVolume, 0.f, 100.f, 1, -1, true);
    sa::GameObject* effects = Row(page, "EffectsVolume", "Effects volume", -264.f);
    AddSlider(effects, game::PresentationKeys::kEffectsVolume, 0.f, 100.f, 1, -1, true);

    sa::GameObject* scale = Row(page, "InterfaceScale", "Interface scale", -392.f);
    constexpr int kScales[] = {100, 115, 130};
    // Places the buttons from the right: 100 % at -24 - 352 = -376, 115 % at -200 and 130 % at
    // -24. Each is 164 wide and the step is 176, so 12 lie between them.
    for (int i = 0; i < 3; ++i) {
        const int percent = kScales[i];
        const std::string text = std::to_string(percent) + " %";
        game::PressButton* b =
            AddChoice(scale, "Scale" + std::to_string(percent), text, anchor::kRight,
                      {-24.f - 176.f * static_cast<float>(2 - i), 0.f}, {164.f, 96.f},
                      [percent] { return game::Player::Get(game::PresentationKeys::kInterfaceScale) == percent; });
        // Only the setting is written. The lit button follows because each one's question reads
        // that same setting.
        b->onClick.AddListener([percent] { game::Player::Set(game::PresentationKeys::kInterfaceScale, percent); });
    }
    AddSwitch(Row(page, "ReducedMotion", "Reduced motion", -520.f), game::CoreKeys::kReducedMotion, false);
    AddSwitch(Row(page, "FastText", "Fast conversations", -648.f), game::PresentationKeys::kFastText, false);

    AddHeading(page, "LanguageHeading", "Language", -776.f);
    sa::GameObject* languages = MakeRect(page, "Languages", anchor::kTop, {0.f, -840.f}, {kInner, 116.f});
    // A plain pointer is enough for the listeners below: the buttons that hold them live in this
    // world and do not outlast it.
    sa::World* world = &panel->world();
    // Centres lie at -320, 0 and 320; with a width of 300 the buttons are 20 apart and span -470
    // to 470 in a strip of 952.
    for (int i = 0; i < 3; ++i) {
        const std::string code = kLanguages[i].code;
        game::PressButton* b =
            AddChoice(languages, code, kLanguages[i].name, anchor::kCenter,
                      {-320.f + 320.f * static_cast<float>(i), 0.f}, {300.f, 116.f},
                      [code] { return game::Translation::CURRENT_LANG == code; });
        // Every label took its language when the game started, so a new language starts the game again.
        b->onClick.AddListener([code, world] {
            // A tap on the language already in use does nothing, which spares the player a
            // needless restart.
            if (game::Translation::CURRENT_LANG == code) return;
            // The language is set before the restart is asked for, so that the labels made
            // afterwards can take it.
            game::LangButton::SetLang(code);
            world->RequestRestart({});
        });
    }

    AddHeading(page, "SaveHeading", "Save", -976.f);
    sa::GameObject* save = MakeRect(page, "Save", anchor::kTop, {0.f, -1040.f}, {kInner, 116.f});
    // Each button is 460 wide and hangs on its own edge, which leaves 952 - 920 = 32 between them.
    game::PressButton* exportButton =
        MakePressButton(save, "Export", "Export", anchor::kLeft, {0.f, 0.f}, {460.f, 116.f}, false);
    game::PressButton* importButton =
        MakePressButton(save, "Import", "Import", anchor::kRight, {0.f, 0.f}, {460.f, 116.f}, false);
    for (game::PressButton* b : {exportButton, importButton})
        Translated(b->gameObject().Find("Text")->GetComponent<sa::Label>());
    // Both actions hand their outcome straight to Tell, so success and failure are reported the
    // same way.
    exportButton->onClick.AddListener([world] { Tell(*world, game::SaveTransfer::Export()); });
    importButton->onClick.AddListener([world] { Tell(*world, game::SaveTransfer::Import(*world)); });
    Translated(AddLabel(MakeRect(page, "SaveHint", anchor::kTop, {0.f, -1180.f}, {kInner, 120.f}),
                        "The whole game goes to the file space-agency.save in the save folder and comes back from it.",
                        type::kSmall, palette::kTextSecondary, false, sa::UiAlign::UpperLeft));
    return page;
}

}  // namespace

// Puts the panel, its shop and its bar button together. The order matters: the character assets
// come before the mascot, the note before the shop that gets it, and both pages before the
// function that switches them.
void BuildSettingsPanel(sa::World& world) {
    sa::GameObject* characters = BuildCharacterAssets(world);
    // Order 55 puts this canvas above the selling and services panels, which use 50.
    sa::GameObject* canvas = MakeCanvas(world, "SettingsCanvas", 55);
    sa::GameObject* safe = MakeFill(canvas, "SafeArea");
    safe->AddComponent<sa::SafeArea>();

    sa::GameObject* panel =
        MakeRect(safe, "SettingsPanel", anchor::kBottom, {0.f, kPanelBottom}, {kPanelWidth, kPanelHeight});
    AddPanel(panel);
    panel->AddComponent<sa::Animator>();
    panel->AddComponent<game::AccessibilitySetup>();
    Translated(AddLabel(MakeRect(panel, "Title", anchor::kTopLeft, {40.f, -28.f}, {330.f, 96.f}), "Settings",
                        type::kHeading, palette::kText, true, sa::UiAlign::MiddleLeft));
    // The agency's mascot looks on from the corner; a new choice shows when the panel next opens.
    sa::GameObject* mascot = MakeRect(panel, "Mascot", anchor::kTopRight, {-40.f, -16.f}, {150.f, 150.f});
    AddImage(mascot, sa::Color::White());
    auto* provider = mascot->AddComponent<game::CharacterProvider>();
    provider->defaultCharacter = "CharacterDefault";
    // The provider gets the assets by handle, with "CharacterDefault" as its fallback name.
    provider->assets = characters->handle();

    sa::GameObject* volume = Row(panel, "Volume", "Volume", -136.f);
    AddSlider(volume, game::PresentationKeys::kVolume, 0.f, 100.f, 1, -1, true);
    sa::GameObject* camera = Row(panel, "CameraSpeed", "Camera speed", -264.f);
    AddSlider(camera, game::PresentationKeys::kCameraSpeed, 0.1f, 1.f, 10, 1, false);
    sa::GameObject* effects = Row(panel, "Effects", "Reward effects", -392.f);
    sa::GameObject* sw = MakeRect(effects, "Switch", anchor::kRight, {-28.f, 0.f}, {160.f, 80.f});
    sw->AddComponent<sa::Switch>()->SetMinHitSize({kTouchTarget, kTouchTarget});
    auto* toggle = sw->AddComponent<game::SettingToggle>();
    toggle->boolKey = "prop_setting_enable_particles";
    // Reward effects count as on until the player switches them off, unlike the two switches on
    // the options page, which start off.
    toggle->defaultValue = true;

    AddHeading(panel, "ThemeHeading", "Theme", -516.f);
    sa::GameObject* themes = MakeRect(panel, "Themes", anchor::kTop, {0.f, -580.f}, {kInner, 270.f});
    MakeThemeCard(themes, "Planet", game::ThemeButton::kPlanet, "theme_planet", panel, -150.f, 270.f);
    MakeThemeCard(themes, "FlatEarth", game::ThemeButton::kFlatEarth, "theme_flat", panel, 150.f, 270.f);

    AddHeading(panel, "CharactersHeading", "Characters", -864.f);
    // The shop's strip runs from 928 to 1288. The note under it starts at 864 + 426 = 1290,
    // counted from its heading, and ends at 1332, just inside the panel's 1338.
    sa::GameObject* shop = MakeRect(panel, "Characters", anchor::kTop, {0.f, -928.f}, {kInner, 360.f});
    // Said for a few seconds after a new choice, in the strip under the characters (it belongs to the
    // heading, so it goes with the first page).
    sa::GameObject* note =
        MakeRect(panel->Find("CharactersHeading"), "MascotNote", anchor::kTop, {0.f, -426.f}, {kInner, 42.f});
    Translated(AddLabel(note, "Your mascot changes the next time you open Settings.", type::kSmall, palette::kXp));
    auto* hide = note->AddComponent<game::DisableAfter>();
    hide->time = 4.f;
    hide->onStart = false;  // shown only by a choice, and timed from each showing
    // Hidden at the start; the shop gets the note as an argument, so that a choice made there can
    // bring it up.
    note->SetActive(false);
    BuildCharacterShop(shop, safe, provider, note);

    // Two pages in one panel: the game's look and the agency's characters, then the options.
    sa::GameObject* options = BuildOptionsPage(panel);
    // A new object on the first page must be named in this list, or it stays visible under the
    // options. The title, mascot, page button and close button are left out on purpose of this
    // switch and show on both pages.
    std::vector<sa::Handle<sa::GameObject>> firstPage;
    for (const char* name : {"Volume", "CameraSpeed", "Effects", "ThemeHeading", "Themes", "CharactersHeading",
                             "Characters"})
        firstPage.emplace_back(panel->Find(name));
    game::PressButton* pages =
        MakePressButton(panel, "Pages", "Options", anchor::kTopLeft, {384.f, -36.f}, {236.f, 100.f}, false);
    for (sa::Graphic* g : pages->gameObject().GetComponents<sa::Graphic>()) g->SetMinHitSize({kTouchTarget, kTouchTarget});
    // This label gets no TextTranslater, because showPage writes its text already translated each
    // time the page changes.
    sa::Label* pagesLabel = pages->gameObject().Find("Text")->GetComponent<sa::Label>();
    sa::Handle<sa::GameObject> optionsRef(options);
    sa::Handle<sa::Label> pagesLabelRef(pagesLabel);
    // Works for either direction and is copied into two listeners; it holds handles only, so a
    // part that has gone is passed over.
    auto showPage = [optionsRef, firstPage, pagesLabelRef](bool showOptions) {
        if (sa::GameObject* o = optionsRef.get()) o->SetActive(showOptions);
        for (const auto& h : firstPage)
            if (sa::GameObject* g = h.get()) g->SetActive(!showOptions);
        // The button names the page it leads to: "Options" on the first page, "Back" on the
        // second.
        if (sa::Label* l = pagesLabelRef.get()) l->SetText(game::Translation::Translate(showOptions ? "Back" : "Options"));
    };
    pages->onClick.AddListener([optionsRef, showPage] {
        // The page to show is the opposite of what the options page says about itself, so there is
        // no separate flag that could fall out of step.
        const sa::GameObject* o = optionsRef.get();
        showPage(!(o && o->activeSelf()));
    });
    // Both pages were built active on top of each other; this hides the options and sets the
    // button's first text.
    showPage(false);
    // A panel opened again shows the new mascot, so the note about it has said its piece.
    panel->AddComponent<game::EventOnEnable>()->eventOnEnable.AddListener([showPage, noteRef = note->handle()] {
        showPage(false);
        if (sa::GameObject* n = noteRef.get()) n->SetActive(false);
    });

    sa::Button* close =
        MakeButton(panel, "Close", "Close", anchor::kTopRight, {-210.f, -36.f}, {210.f, 100.f}, false);
    Translated(close->gameObject().Find("Text")->GetComponent<sa::Label>());
    // The button is drawn only 100 high, so its touch area gets the same minimum as the page
    // button's.
    for (sa::Graphic* g : close->gameObject().GetComponents<sa::Graphic>()) g->SetMinHitSize({kTouchTarget, kTouchTarget});
    sa::Handle<sa::GameObject> panelRef(panel);
    close->onClick.AddListener([panelRef] {
        if (sa::GameObject* p = panelRef.get()) p->GetComponent<sa::Animator>()->SetTrigger("Close");
    });
    // Comes after the page set-up; later openings go through the listener on EventOnEnable, which
    // starts them on the first page.
    panel->SetActive(false);

    GuardPanel(panel, "SettingsDialog");
    game::PressButton* open = MakeBarButton(world, "SettingsButton", "set_gear", "Settings");
    // Without a bar button the panel stays built and hidden, with nothing in this function to open
    // it.
    if (!open) return;
    open->onClick.AddListener([panelRef] {
        sa::GameObject* p = panelRef.get();
        if (!p) return;
        // Activating comes first: it brings back the first page and clears the mascot note, and
        // only then does the opening animation start.
        p->SetActive(true);
        p->GetComponent<sa::Animator>()->SetTrigger("Open");
    });
}

namespace {
// Enters the builder in the list of scene parts during static set-up, so including this source in
// the program is what adds the panel.
const bool kRegistered = MainSceneParts::Add({"SettingsPanel", order::kPanels, BuildSettingsPanel});
}  // namespace

}  // namespace scenes
