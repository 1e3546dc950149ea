// The alien messages: the message list panel, its rows, the console on the extraterrestrial floor that
// opens it, the decoding tables' rising word and the code the tables unlock words of.
#include <memory>
#include <string>

#include "engine/core/Templates.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Animator.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/VerticalLayout.h"
#include "engine/world2d/BoxCollider2D.h"
#include "game/core/startup/Interval.h"
#include "game/core/translation/TextTranslater.h"
#include "game/goals/aliens/APuzzleList.h"
#include "game/goals/aliens/APuzzlePanel.h"
#include "game/goals/aliens/AlienCodeBreaker.h"
#include "game/presentation/buttons/PressButton.h"
#include "game/presentation/buttons/WorldButton.h"
#include "game/presentation/tags/MultiTag.h"
#include "game/presentation/visibility/LayoutRefresher.h"
#include "game/tables/service/IAlienCode.h"
#include "game/tables/service/TAlienDecryptor.h"
#include "scenes/build/UiBuilder.h"
#include "scenes/main/MainSceneParts.h"

namespace scenes {

namespace {

constexpr float kRowWidth = 952.f, kRowHeight = 300.f;
// The text starts 24 from the left and so ends at 634, just short of the Play button, whose left
// edge is at 952 - 184 - 120 = 648.
constexpr float kTextWidth = 610.f;
// The console stands at the foot of the floor's power line, below the last row of tables.
constexpr sa::Vec3 kConsoleAt{0.f, -5.75f, 0.f};
constexpr sa::Vec2 kConsoleSize{2.f, 1.2f};

// Makes one message's row, still empty: the text is blank, the rewards read 0, and APuzzlePanel
// receives handles to the parts. Given a parent, the row is a rect inside it; without one it
// becomes a free object that gets its own RectTransform of the same size.
sa::GameObject* MakeRow(sa::World& world, sa::GameObject* parent) {
    sa::GameObject* row =
        parent ? MakeRect(parent, "Puzzle", anchor::kTopLeft, {0.f, 0.f}, {kRowWidth, kRowHeight}) : nullptr;
    if (!row) {
        row = world.CreateObject("Puzzle");
        row->AddComponent<sa::RectTransform>()->SetSizeDelta({kRowWidth, kRowHeight});
    }
    AddImage(row, sa::Color::Hex(0x1B2A5C, 0.7f), "panel", 64.f);
    auto* panel = row->AddComponent<game::APuzzlePanel>();

    sa::Label* text = AddLabel(MakeRect(row, "Text", anchor::kLeft, {24.f, 0.f}, {kTextWidth, kRowHeight - 32.f}),
                               "", type::kSmall, palette::kText, false, sa::UiAlign::MiddleLeft);
    text->SetBestFit(true);
    text->SetMinFontSize(18.f);
    panel->text = sa::Handle<sa::Label>(text);

    // Rewards at the top right, the buttons under them.
    auto reward = [&](const char* name, const char* iconSprite, float y, const sa::Color& color) {
        AddImage(MakeRect(row, std::string(name) + "Icon", anchor::kTopRight, {-236.f, y}, {44.f, 44.f}),
                 sa::Color::White(), iconSprite);
        // The 6 lines the two up: the label is 56 tall and the icon 44, so with both hung from
        // their tops the centres meet at y - 22, which is -44 for the money.
        return AddLabel(MakeRect(row, name, anchor::kTopRight, {-20.f, y + 6.f}, {200.f, 56.f}), "0",
                        type::kSmall + 2.f, color, true, sa::UiAlign::MiddleRight);
    };
    panel->moneyText = sa::Handle<sa::Label>(reward("Money", "icon_money", -22.f, palette::kMoney));
    panel->xpText = sa::Handle<sa::Label>(reward("XP", "icon_xp", -84.f, palette::kXp));

    game::PressButton* play =
        MakePressButton(row, "Play", "", anchor::kBottomRight, {-184.f, 22.f}, {120.f, 112.f}, false);
    AddImage(MakeRect(&play->gameObject(), "Icon", anchor::kCenter, {0.f, 0.f}, {64.f, 64.f}), sa::Color::White(),
             "alien_play");
    panel->playButton = sa::Handle<game::PressButton>(play);
    game::PressButton* ok =
        MakePressButton(row, game::APuzzlePanel::kOkButtonName, "OK", anchor::kBottomRight, {-20.f, 22.f},
                        {150.f, 112.f});
    ok->gameObject().Find("Text")->AddComponent<game::TextTranslater>();
    panel->okButton = sa::Handle<game::PressButton>(ok);

    // The completed mark, left of the rewards.
    sa::GameObject* mark = MakeRect(row, "Done", anchor::kTopRight, {-300.f, -12.f}, {64.f, 64.f});
    panel->icon = sa::Handle<sa::Image>(AddImage(mark, sa::Color::White(), "sprite_ok"));
    // The object itself is switched off, so showing the mark takes activating it, not just
    // enabling the image held in panel->icon.
    mark->SetActive(false);
    return row;
}

// A word rising from a decoding table, gone after a moment.
sa::GameObject* MakeTextDiscovery(sa::World& world, sa::GameObject* parent) {
    // With no parent nothing is made and no timer starts.
    if (!parent) return nullptr;
    sa::GameObject* o = MakeRect(parent, game::TAlienDecryptor::kTextEffect, anchor::kBottomLeft, {0.f, 0.f},
                                 {420.f, 64.f});
    // A pivot of -0.6 lies 0.6 * 64 = 38.4 below the rect, so the word stands that far above the
    // point it is placed at and is centred on it sideways.
    o->GetComponent<sa::RectTransform>()->SetPivot({0.5f, -0.6f});
    AddLabel(MakeFill(o, "Text"), "", type::kHeading, sa::Color{0.f, 1.f, 0.f, 1.f}, true);
    sa::Handle<sa::GameObject> self = o->handle();
    // Fires once, as the timer ends itself in its first call. The word may have been destroyed
    // earlier, hence the handle and its check, while the world is held by reference and must
    // outlive the timer.
    game::Interval::Start(
        [self, &world](game::Interval& timer) {
            if (sa::GameObject* fx = self.get()) world.Destroy(fx);
            timer.StopTickAndDestroy();
        },
        1.6f);
    return o;
}

// Returns the panel, inactive, for the console's button to open. No rows are made here; the
// content object carries an APuzzleList beside the layout that stacks them.
sa::GameObject* BuildList(sa::World& world) {
    sa::GameObject* canvas = MakeCanvas(world, "AlienMessages", 50);
    sa::GameObject* safe = MakeFill(canvas, "SafeArea");
    safe->AddComponent<sa::SafeArea>();
    sa::GameObject* panel = MakeRect(safe, "Panel", anchor::kBottom, {0.f, 226.f}, {1016.f, 1338.f});
    AddPanel(panel);
    panel->AddComponent<sa::Animator>();
    AddLabel(MakeRect(panel, "Title", anchor::kTop, {0.f, -28.f}, {900.f, 80.f}), "Alien messages",
             type::kHeading, palette::kText, true)
        ->gameObject()
        .AddComponent<game::TextTranslater>();

    sa::GameObject* scroll = MakeRect(panel, "Scroll", anchor::kTop, {0.f, -132.f}, {kRowWidth, 1010.f});
    scroll->AddComponent<sa::ScrollList>();
    sa::GameObject* list = MakeRect(scroll, "Content", anchor::kTop, {0.f, 0.f}, {kRowWidth, 0.f});
    auto* layout = list->AddComponent<sa::VerticalLayout>();
    layout->spacing = 12.f;
    layout->fitToContent = true;
    list->AddComponent<game::APuzzleList>();
    // Rows are made again as words unlock: the list lays out again every second.
    auto* refresher = list->AddComponent<game::LayoutRefresher>();
    refresher->layoutGroup = sa::Handle<sa::LayoutGroup>(layout);
    refresher->interval = 1.f;

    MakePanelClose(panel);
    panel->SetActive(false);
    GuardPanel(panel, "AlienMessagesDialog");
    return panel;
}

// Needs the ExtraterrestrialDepartment root to exist already; without it no console is made,
// though the list panel has been built.
void BuildConsole(sa::World& world, sa::GameObject* panel) {
    sa::GameObject* floor = world.FindObject("ExtraterrestrialDepartment");
    if (!floor) return;
    sa::GameObject* console = world.CreateObject("MessagesConsole", floor);
    console->transform().SetLocalPosition(kConsoleAt);
    auto* sprite = console->AddComponent<sa::SpriteRenderer>();
    sprite->SetSprite("alien_console");
    sprite->sortingOrder = 3;
    console->transform().SetLocalScale({0.5f, 0.5f, 1.f});
    // Both divisors must match the scale set above: 2 / 0.5 = 4 by 1.2 / 0.5 = 2.4, scaled back to
    // 2 by 1.2.
    console->AddComponent<sa::BoxCollider2D>()->SetSize({kConsoleSize.x / 0.5f, kConsoleSize.y / 0.5f});
    console->AddComponent<game::MultiTag>()->tags = {"AlienMessagesConsole"};
    auto* button = console->AddComponent<game::WorldButton>();
    sa::Handle<sa::GameObject> panelRef(panel);
    OpenPanelOn(button->onClick, panelRef);
}

// Sets up what other code asks for by interface or name, that is the code breaker, the two
// templates and two sprite names, then builds the list and the console. BuildList runs first, as
// the argument of BuildConsole, whose button needs a handle to the panel.
void BuildAlienMessages(sa::World& world) {
    world.services().Bind<game::IAlienCode>(std::make_shared<game::AlienCodeBreaker>());
    auto& templates = sa::Templates::Default();
    templates.Register("APuzzlePanel", [](sa::World& w, sa::GameObject* parent) { return MakeRow(w, parent); });
    templates.Register(game::TAlienDecryptor::kTextEffect, MakeTextDiscovery);
    auto& sprites = sa::SpriteLibrary::Default();
    // Puts the art of mission_ok and char_alien_a into the library under the names APuzzlePanel
    // uses as well.
    sprites.Add(game::APuzzlePanel::kDoneSprite, sprites.Get("mission_ok"));
    sprites.Add(game::APuzzlePanel::kSpeakerPicture, sprites.Get("char_alien_a"));
    BuildConsole(world, BuildList(world));
}

// The order must put this after the part that makes the department interiors, or BuildConsole
// finds no floor.
const bool kRegistered = MainSceneParts::Add({"AlienMessages", order::kPanels, BuildAlienMessages});

}  // namespace

}  // namespace scenes
