#include "scenes/main/Tutorial.h"

#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/render/FontLibrary.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/InputField.h"
#include "engine/ui/VerticalLayout.h"
#include "game/presentation/effects/UICrossFade2.h"
#include "game/core/translation/TextTranslater.h"
#include "game/core/translation/Translation.h"
#include "game/goals/tutorial/SpeechScripts.h"
#include "game/goals/tutorial/TutorialManager.h"
#include "game/presentation/buttons/PressButton.h"
#include "game/presentation/buttons/WorldButton.h"
#include "game/presentation/keyboard/VKey.h"
#include "game/presentation/keyboard/VKeyboard.h"
#include "game/presentation/tags/MultiTag.h"
#include "scenes/build/UiBuilder.h"
#include "scenes/main/MainSceneParts.h"

namespace scenes {

namespace {

constexpr const char* kKeyTemplate = "TutorialKey";
constexpr const char* kKeyRowTemplate = "TutorialKeyRow";
constexpr const char* kKeys = "QWERTYUIOP|ASDFGHJKL|ZXCVBNM";
// Ten keys fill a row of the panel: each as wide as the row allows and as tall as a touch needs.
constexpr sa::Vec2 kKeySize{94.f, 132.f};
constexpr float kKeyGap = 4.f;
constexpr float kRowGap = 8.f;
constexpr std::size_t kNameLimit = 24;
constexpr int kNamePanelOrder = 190;
constexpr int kPointerOrder = 310;  // over the conversation box, which may cover a target
// The hand's fingertip in its art (94, 0 of 280 x 340), so the pivot sits on the target.
constexpr sa::Vec2 kFingertip{94.f / 280.f, 1.f};

sa::Label* Translated(sa::Label* label) {
    label->gameObject().AddComponent<game::TextTranslater>();
    return label;
}

void RegisterKeyTemplates() {
    sa::Templates& templates = sa::Templates::Default();
    if (templates.Has(kKeyTemplate)) return;
    templates.Register(kKeyTemplate, [](sa::World&, sa::GameObject* parent) -> sa::GameObject* {
        return &MakeButton(parent, "Key", "", anchor::kTopLeft, {0.f, 0.f}, kKeySize, false)->gameObject();
    });
    templates.Register(kKeyRowTemplate, [](sa::World&, sa::GameObject* parent) -> sa::GameObject* {
        sa::GameObject* row = MakeRect(parent, "Row", anchor::kTopLeft, {0.f, 0.f}, {976.f, kKeySize.y});
        auto* layout = row->AddComponent<sa::HorizontalLayout>();
        layout->spacing = kKeyGap;
        layout->childAlignment = sa::UiAlign::UpperCenter;
        return row;
    });
}

sa::Button* SpecialKey(sa::GameObject* parent, const char* name, const char* text, float x, float width,
                       game::VKeyboard* keyboard, bool translated) {
    sa::Button* b = MakeButton(parent, name, text, anchor::kTop, {x, 0.f}, {width, kKeySize.y}, false);
    if (translated) Translated(b->gameObject().Find("Text")->GetComponent<sa::Label>());
    auto* key = b->gameObject().AddComponent<game::VKey>();
    key->vKeyboard = sa::Handle<game::VKeyboard>(keyboard);
    return b;
}

// On a canvas of its own under the pop-ups, so the warning for a short name shows over it.
sa::GameObject* BuildNamePanel(sa::World& world) {
    sa::GameObject* canvas = MakeCanvas(world, "AgencyName", kNamePanelOrder);
    sa::GameObject* panel =
        MakeRect(canvas, "AgencyNamePanel", anchor::kCenter, {0.f, 330.f}, {1000.f, 1100.f});
    AddPanel(panel);
    AddPopIn(panel);
    Translated(AddLabel(MakeRect(panel, "Title", anchor::kTop, {0.f, -36.f}, {920.f, 80.f}),
                        "Name your space agency", type::kHeading, palette::kText, true));

    sa::GameObject* input = MakeRect(panel, "Input", anchor::kTop, {0.f, -140.f}, {880.f, 132.f});
    AddImage(input, palette::kSpaceDeep, "panel", 28.f)->SetRaycastTarget(true);
    auto* field = input->AddComponent<sa::InputField>();
    field->SetCharacterLimit(kNameLimit);
    // The name shows in labels of both faces: a character they lack would draw as an empty box.
    field->SetCharacterFilter([](char32_t cp) { return sa::FontLibrary::Default().CanDraw(cp); });
    // The name is shown as typed: markup in it is text, not formatting.
    sa::Label* typed = AddLabel(MakeRect(input, "Text", anchor::kCenter, {0.f, 0.f}, {840.f, 100.f}), "",
                                type::kBody, palette::kText, false, sa::UiAlign::MiddleLeft);
    typed->SetRichText(false);
    field->SetTextLabel(typed);
    sa::Label* placeholder =
        AddLabel(MakeRect(input, "Placeholder", anchor::kCenter, {0.f, 0.f}, {840.f, 100.f}), "", type::kBody,
                 palette::kTextSecondary, false, sa::UiAlign::MiddleLeft);
    field->SetPlaceholderLabel(placeholder);
    field->SetPlaceholder(game::Translation::Translate("Agency name"));
    input->AddComponent<game::MultiTag>()->tags = {"InputAgencyName"};

    Translated(AddLabel(MakeRect(panel, "Rule", anchor::kTop, {0.f, -290.f}, {880.f, 48.f}),
                        "Minimum 4 characters", type::kSmall, palette::kTextSecondary));

    sa::GameObject* keys =
        MakeRect(panel, "Keyboard", anchor::kTop, {0.f, -350.f}, {976.f, 3 * kKeySize.y + 2 * kRowGap});
    auto* rows = keys->AddComponent<sa::VerticalLayout>();
    rows->spacing = kRowGap;
    auto* keyboard = keys->AddComponent<game::VKeyboard>();
    keyboard->mPrefabButton = kKeyTemplate;
    keyboard->mPrefabRow = kKeyRowTemplate;
    keyboard->characters = kKeys;
    keyboard->targetInputField = sa::Handle<sa::InputField>(field);

    sa::GameObject* special =
        MakeRect(panel, "Special", anchor::kTop, {0.f, -350.f - 3 * kKeySize.y - 3 * kRowGap}, {976.f, kKeySize.y});
    SpecialKey(special, "Space", "Space", -110.f, 520.f, keyboard, true)
        ->gameObject()
        .GetComponent<game::VKey>()
        ->space = true;
    SpecialKey(special, "Back", "\u2190", 300.f, 200.f, keyboard, false)
        ->gameObject()
        .GetComponent<game::VKey>()
        ->backspace = true;

    sa::GameObject* ok = MakeRect(panel, "Ok", anchor::kBottom, {0.f, 40.f}, {400.f, 140.f});
    AddImage(ok, sa::Color::White(), "button_primary", 80.f)->SetRaycastTarget(true);
    Translated(
        AddLabel(MakeFill(ok, "Text", 12.f), "Found the agency", type::kButton, palette::kSpaceDeep, true));
    auto* okButton = ok->AddComponent<game::PressButton>();
    okButton->pressedChildY = -8.f;
    ok->AddComponent<game::MultiTag>()->tags = {"AgencyInputOkay"};

    panel->SetActive(false);
    return panel;
}

// The department screens are built by their own parts; the tutorial finds what it points at by tags,
// and hooks world taps through world buttons, so it adds both where they are missing.
void Tag(sa::World& world, const char* path, const char* tag, bool worldButton = false) {
    sa::GameObject* o = world.FindPath(path);
    if (!o) {
        sa::Log::Warning(std::string("Tutorial: no ") + path + " to tag " + tag);
        return;
    }
    auto* tags = o->GetComponent<game::MultiTag>();
    if (!tags) tags = o->AddComponent<game::MultiTag>();
    if (!tags->ContainsTag(tag)) tags->AddTag(tag);
    if (worldButton && !o->GetComponent<game::WorldButton>()) o->AddComponent<game::WorldButton>();
}


}  // namespace

void BuildTutorial(sa::World& world) {
    RegisterKeyTemplates();
    sa::GameObject* canvas = MakeCanvas(world, "Tutorial", kPointerOrder);

    sa::GameObject* hand = MakeRect(canvas, "Pointer", anchor::kBottomLeft, {0.f, 0.f}, {140.f, 170.f});
    hand->GetComponent<sa::RectTransform>()->SetPivot(kFingertip);
    // The hand fades in where it points, so a jump to the next target reads as a new hint.
    hand->AddComponent<game::UICrossFade2>()->seconds = 0.3f;
    AddImage(hand, sa::Color::White(), "tut_hand")->SetRaycastTarget(false);
    hand->SetActive(false);

    auto* pointer = canvas->AddComponent<game::TutorialManager>();
    pointer->tutorialFocus = hand->handle();
    auto* scripts = canvas->AddComponent<game::SpeechScripts>();
    scripts->inputAgencyNameDialog = BuildNamePanel(world)->handle();
    scripts->departmentTutorialOnPlay = true;

    Tag(world, "AgencyMap/Plot1", "PlusStarExploration", true);
    Tag(world, "AgencyMap/StarExploration", game::SpeechScripts::kStarExploration, true);
    Tag(world, "DepartmentUi/DepartmentBuyDialog/Offers/StarExploration/Price", "GameUpgradeStarExploration");
    Tag(world, "DepartmentUi/EnterButton", "EnterDepartmentButton");
    Tag(world, "TableShop/SafeArea/Dialog/Offers/TAsteroidFinder/Buy", "AsteroidTableBuy");
    Tag(world, "TableShop/SafeArea/NewTable/Close", "NewTableBoughtOk");
    Tag(world, "HUD/SafeArea/BottomBar/SellButton", "AsteroidSellButton");
    Tag(world, "SellingPanel/SafeArea/Panel/Foot/SellAll", "SellAllAsteroidButton");
    // The conversations the tables and departments start.
    world.services().Bind<game::ITableConversations>(scripts);
    world.services().Bind<game::IDepartmentConversations>(scripts);
    world.services().Bind<game::IRocketConversations>(scripts);
}

namespace {
const bool kRegistered = MainSceneParts::Add({"Tutorial", order::kDialog + 1, BuildTutorial});
}  // namespace

}  // namespace scenes
