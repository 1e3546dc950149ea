#include "scenes/main/SettingsPanel.h"

#include "engine/ui/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Switch.h"
#include "game/core/translation/TextTranslater.h"
#include "game/presentation/PresentationKeys.h"
#include "game/presentation/buttons/PressButton.h"
#include "game/presentation/settings/CharacterProvider.h"
#include "game/presentation/settings/SettingPanelSlide.h"
#include "game/presentation/settings/SettingToggle.h"
#include "game/presentation/settings/ThemeButton.h"
#include "scenes/build/UiBuilder.h"
#include "scenes/main/CharacterShop.h"
#include "scenes/main/MainSceneParts.h"
#include "scenes/main/ThemeCard.h"

namespace scenes {

namespace {

constexpr float kPanelWidth = 1016.f;
constexpr float kPanelBottom = 226.f, kPanelHeight = 1338.f;
constexpr float kInner = 952.f;
constexpr float kRowHeight = 116.f;

sa::Label* Translated(sa::Label* label) {
    label->gameObject().AddComponent<game::TextTranslater>();
    return label;
}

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
    sa::GameObject* s = MakeRect(row, "Slider", anchor::kLeft, {370.f, 0.f}, {400.f, 52.f});
    auto* slider = s->AddComponent<sa::Slider>();
    slider->SetWholeNumbers(whole);
    sa::Label* value = AddLabel(MakeRect(row, "Value", anchor::kRight, {-24.f, 0.f}, {120.f, 80.f}), "",
                                type::kButton, palette::kPrimary, true, sa::UiAlign::MiddleRight);
    auto* slide = s->AddComponent<game::SettingPanelSlide>();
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

}  // namespace

void BuildSettingsPanel(sa::World& world) {
    RegisterCharacters();
    sa::GameObject* canvas = MakeCanvas(world, "SettingsCanvas", 55);
    sa::GameObject* safe = MakeFill(canvas, "SafeArea");
    safe->AddComponent<sa::SafeArea>();

    sa::GameObject* panel =
        MakeRect(safe, "SettingsPanel", anchor::kBottom, {0.f, kPanelBottom}, {kPanelWidth, kPanelHeight});
    AddPanel(panel);
    panel->AddComponent<sa::Animator>();
    Translated(AddLabel(MakeRect(panel, "Title", anchor::kTopLeft, {40.f, -28.f}, {640.f, 96.f}), "Settings",
                        type::kHeading, palette::kText, true, sa::UiAlign::MiddleLeft));
    // The agency's mascot looks on from the corner; a new choice shows when the panel next opens.
    sa::GameObject* mascot = MakeRect(panel, "Mascot", anchor::kTopRight, {-40.f, -16.f}, {150.f, 150.f});
    AddImage(mascot, sa::Color::White());
    mascot->AddComponent<game::CharacterProvider>()->defaultCharacter = "CharacterDefault";

    sa::GameObject* volume = Row(panel, "Volume", "Volume", -136.f);
    AddSlider(volume, game::PresentationKeys::kVolume, 0.f, 100.f, 1, -1, true);
    sa::GameObject* camera = Row(panel, "CameraSpeed", "Camera speed", -264.f);
    AddSlider(camera, game::PresentationKeys::kCameraSpeed, 0.1f, 1.f, 10, 1, false);
    sa::GameObject* effects = Row(panel, "Effects", "Reward effects", -392.f);
    sa::GameObject* sw = MakeRect(effects, "Switch", anchor::kRight, {-28.f, 0.f}, {160.f, 80.f});
    sw->AddComponent<sa::Switch>()->SetMinHitSize({kTouchTarget, kTouchTarget});
    auto* toggle = sw->AddComponent<game::SettingToggle>();
    toggle->boolKey = "prop_setting_enable_particles";
    toggle->defaultValue = true;

    AddHeading(panel, "ThemeHeading", "Theme", -516.f);
    sa::GameObject* themes = MakeRect(panel, "Themes", anchor::kTop, {0.f, -580.f}, {kInner, 270.f});
    MakeThemeCard(themes, "Planet", game::ThemeButton::kPlanet, "theme_planet", panel, -150.f, 270.f);
    MakeThemeCard(themes, "FlatEarth", game::ThemeButton::kFlatEarth, "theme_flat", panel, 150.f, 270.f);

    AddHeading(panel, "CharactersHeading", "Characters", -864.f);
    sa::GameObject* shop = MakeRect(panel, "Characters", anchor::kTop, {0.f, -928.f}, {kInner, 360.f});
    BuildCharacterShop(shop, safe);

    sa::Button* close =
        MakeButton(panel, "Close", "Close", anchor::kTopRight, {-210.f, -36.f}, {210.f, 100.f}, false);
    Translated(close->gameObject().Find("Text")->GetComponent<sa::Label>());
    for (sa::Graphic* g : close->gameObject().GetComponents<sa::Graphic>()) g->SetMinHitSize({kTouchTarget, kTouchTarget});
    sa::Handle<sa::GameObject> panelRef(panel);
    close->onClick.AddListener([panelRef] {
        if (sa::GameObject* p = panelRef.get()) p->GetComponent<sa::Animator>()->SetTrigger("Close");
    });
    panel->SetActive(false);

    GuardPanel(panel, "SettingsDialog");
    game::PressButton* open = MakeBarButton(world, "SettingsButton", "set_gear", "Settings");
    if (!open) return;
    open->onClick.AddListener([panelRef] {
        sa::GameObject* p = panelRef.get();
        if (!p) return;
        p->SetActive(true);
        p->GetComponent<sa::Animator>()->SetTrigger("Open");
    });
}

namespace {
const bool kRegistered = MainSceneParts::Add({"SettingsPanel", order::kPanels, BuildSettingsPanel});
}  // namespace

}  // namespace scenes
