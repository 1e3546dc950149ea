/*
 * Builds the mission screen and the two entry layouts it offers as templates, "MissionEntry" and
 * "MissionEntryMain". Both come from MakeEntry, which lays out the texts, rewards and done mark
 * and gives their handles to a game::MissionEntry; the texts stay empty and the rewards at "0"
 * until something fills them through that view. BuildMissionList registers the templates before it
 * adds the game::MissionList component, so they can be asked for from the moment the list exists.
 * The panel is hidden at the end and opened by its bar button.
 */
#include "scenes/main/MissionList.h"

#include "engine/core/Templates.h"
#include "engine/ui/Animator.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/VerticalLayout.h"
#include "game/presentation/visibility/LayoutRefresher.h"
#include "game/core/translation/TextTranslater.h"
#include "game/goals/ui/MissionEntry.h"
#include "game/goals/ui/MissionList.h"
#include "game/presentation/buttons/PressButton.h"
#include "game/presentation/tags/MultiTag.h"
#include "scenes/build/UiBuilder.h"
#include "scenes/main/MainSceneParts.h"

namespace scenes {

namespace {

constexpr float kEntryWidth = 952.f;
// Reward columns from the entry's right edge; the numbers right-aligned in them.
constexpr float kXpWidth = 96.f, kMoneyWidth = 150.f, kIcon = 44.f, kGap = 8.f;

// Rewards at the right, the done mark at the left of an entry.
void AddRewards(sa::GameObject* entry, game::MissionEntry* view) {
    // A cursor that walks left from the entry's right edge as columns are added. XP takes its
    // number at -16 and its icon at -120, money its number at -180 and its icon at -338, and the
    // cursor ends at -398.
    float right = -16.f;
    auto column = [&](const std::string& name, const std::string& icon, float width, const sa::Color& color) {
        sa::Label* value = AddLabel(MakeRect(entry, name, anchor::kRight, {right, 0.f}, {width, 64.f}), "0",
                                    type::kSmall + 4.f, color, true, sa::UiAlign::MiddleRight);
        right -= width + kGap;
        AddImage(MakeRect(entry, name + "Icon", anchor::kRight, {right, 0.f}, {kIcon, kIcon}),
                 sa::Color::White(), icon);
        right -= kIcon + 2.f * kGap;
        return value;
    };
    // The order of these two calls sets the places: the first column is the rightmost.
    view->xp = sa::Handle<sa::Label>(column("XP", "icon_xp", kXpWidth, palette::kXp));
    view->money = sa::Handle<sa::Label>(column("Money", "icon_money", kMoneyWidth, palette::kMoney));

    // An open mission shows the mark's shadow; a completed one the mark itself.
    AddImage(MakeRect(entry, "Mark", anchor::kLeft, {16.f, 0.f}, {88.f, 88.f}),
             sa::Color::Hex(0x0B1026, 0.6f), "mission_ok");
    // Shares the shadow's rectangle, so showing or hiding this one object is enough to switch the
    // mark.
    sa::GameObject* done = MakeRect(entry, "Done", anchor::kLeft, {16.f, 0.f}, {88.f, 88.f});
    AddImage(done, sa::Color::White(), "mission_ok");
    view->done = sa::Handle<sa::GameObject>(done);
}

constexpr float kTextLeft = 120.f;
// What the mark and the rewards leave free: 952 - 120 - 16 - 96 - 150 - 88 - 48 = 434. The text
// then ends at 554, just where the cursor in AddRewards stops (952 - 398). The six gaps are three
// for each reward column, so a third column needs its width, icon and gaps taken off here as well.
constexpr float kTextWidth =
    kEntryWidth - kTextLeft - 16.f - kXpWidth - kMoneyWidth - 2.f * kIcon - 6.f * kGap;

// A main entry is 250 high and has a title over its description; a plain one is 140 high and
// leaves view->title unset, so code filling entries must allow for that. In the main one the title
// ends 118 from the top and the description starts at 126.
sa::GameObject* MakeEntry(sa::World& world, sa::GameObject* parent, bool main) {
    const float height = main ? 250.f : 140.f;
    sa::GameObject* entry =
        parent ? MakeRect(parent, "Mission", anchor::kTopLeft, {0.f, 0.f}, {kEntryWidth, height}) : nullptr;
    // Without a parent the entry is made loose in the world, with the same size, and placing it is
    // left to the caller.
    if (!entry) {
        entry = world.CreateObject("Mission");
        entry->AddComponent<sa::RectTransform>()->SetSizeDelta({kEntryWidth, height});
    }
    AddImage(entry, main ? sa::Color::Hex(0x2E3D7A, 0.9f) : sa::Color::Hex(0x1B2A5C, 0.7f), "panel", 64.f);
    entry->AddComponent<game::MultiTag>()->tags = {"MissionButton"};
    auto* view = entry->AddComponent<game::MissionEntry>();
    if (main) {
        view->title = sa::Handle<sa::Label>(
            AddLabel(MakeRect(entry, "Title", anchor::kTopLeft, {kTextLeft, -14.f}, {kTextWidth, 104.f}), "",
                     type::kBody, palette::kPrimary, true, sa::UiAlign::MiddleLeft));
        view->description = sa::Handle<sa::Label>(AddLabel(
            MakeRect(entry, "Description", anchor::kBottomLeft, {kTextLeft, 14.f}, {kTextWidth, 110.f}), "",
            type::kSmall, palette::kTextSecondary, false, sa::UiAlign::MiddleLeft));
    } else {
        view->description = sa::Handle<sa::Label>(AddLabel(
            MakeRect(entry, "Description", anchor::kLeft, {kTextLeft, 0.f}, {kTextWidth, height - 16.f}), "",
            type::kSmall + 2.f, palette::kText, false, sa::UiAlign::MiddleLeft));
    }
    AddRewards(entry, view);
    return entry;
}

}  // namespace

void BuildMissionList(sa::World& world) {
    // The makers capture nothing from this function, so they stay usable after it returns.
    sa::Templates::Default().Register(
        "MissionEntry", [](sa::World& w, sa::GameObject* parent) { return MakeEntry(w, parent, false); });
    sa::Templates::Default().Register(
        "MissionEntryMain", [](sa::World& w, sa::GameObject* parent) { return MakeEntry(w, parent, true); });

    sa::GameObject* canvas = MakeCanvas(world, "MissionList", 50);
    sa::GameObject* safe = MakeFill(canvas, "SafeArea");
    safe->AddComponent<sa::SafeArea>();
    sa::GameObject* panel = MakeRect(safe, "Panel", anchor::kBottom, {0.f, 226.f}, {1016.f, 1338.f});
    AddPanel(panel);
    panel->AddComponent<sa::Animator>();
    AddLabel(MakeRect(panel, "Title", anchor::kTop, {0.f, -28.f}, {900.f, 80.f}), "Missions", type::kHeading,
             palette::kText, true)
        ->gameObject()
        .AddComponent<game::TextTranslater>();

    sa::GameObject* scroll = MakeRect(panel, "Scroll", anchor::kTop, {0.f, -132.f}, {kEntryWidth, 1010.f});
    scroll->AddComponent<sa::ScrollList>();
    // Starts with no height and grows through fitToContent. With spacing of 12, one main entry and
    // five plain ones come to 250 + 5 * 152 = 1010, exactly the scroll window; a further entry
    // makes the list longer than the window.
    sa::GameObject* list = MakeRect(scroll, "Content", anchor::kTop, {0.f, 0.f}, {kEntryWidth, 0.f});
    auto* layout = list->AddComponent<sa::VerticalLayout>();
    layout->spacing = 12.f;
    layout->fitToContent = true;
    list->AddComponent<game::MissionList>();
    // Entries change size as missions complete: the list lays out again every second.
    auto* refresher = list->AddComponent<game::LayoutRefresher>();
    // The refresher must be given the layout of this same object, the one whose entries change.
    refresher->layoutGroup = sa::Handle<sa::LayoutGroup>(layout);
    refresher->interval = 1.f;

    sa::Handle<sa::GameObject> panelRef(panel);
    MakePanelClose(panel);
    panel->SetActive(false);
    GuardPanel(panel, "MissionsDialog");

    if (game::PressButton* open = MakeBarButton(world, "MissionsButton", "mission_open", "Missions")) {
        OpenPanelOn(open->onClick, panelRef);
    }
}

namespace {
// Shares order 200 with MarketPanel, so the name decides and the market is built first, its bar
// button included. Renaming either part can swap them.
const bool kRegistered = MainSceneParts::Add({"MissionList", order::kPanels, BuildMissionList});
}  // namespace

}  // namespace scenes
