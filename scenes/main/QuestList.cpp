/*
 * Builds the panel of launch quests, the template of its rows and the badge for a new quest, and
 * opens the panel on request. No row is made while building: the list component receives the
 * template's name, and a weekly calendar event asks it to add a quest. The badge, the builder's
 * button and the quest-choice service all end in OpenQuestList, which finds the panel by its path.
 */
#include "scenes/main/QuestList.h"

#include <memory>
#include <string>

#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/ui/Animator.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/VerticalLayout.h"
#include "game/core/calendar/DateEventHandler.h"
#include "game/core/translation/TextTranslater.h"
#include "game/goals/quests/WeeklyLaunchQuestsList.h"
#include "game/goals/quests/WeeklyQuest.h"
#include "game/presentation/buttons/PressButton.h"
#include "game/presentation/effects/ImageBlink.h"
#include "game/presentation/visibility/EnableObjectIfOtherEnabled.h"
#include "game/rockets/IQuestChoicePanel.h"
#include "scenes/build/UiBuilder.h"
#include "scenes/main/MainSceneParts.h"

namespace scenes {

namespace {

// The scroll area and its content use the same width, so a row fills them from side to side.
constexpr float kRowWidth = 952.f, kRowHeight = 330.f;
// Must match the object names given in BuildQuestList; after a rename on one side only,
// OpenQuestList finds nothing and returns without a word.
constexpr const char* kPanelPath = "QuestList/SafeArea/Panel";

// What the rocket builder opens when a quest goal part finds no quest: this list.
class QuestChoicePanel final : public game::IQuestChoicePanel {
  public:
    explicit QuestChoicePanel(sa::World& world) : world_(world) {}
    void Open() override { OpenQuestList(world_); }

  private:
    // A plain reference: the world has to outlive this service, which is bound in the world's own
    // services.
    sa::World& world_;
};

// One reward: a 48-unit icon at x and its number 56 further right, which leaves a gap of 8. For
// Money at 28 the number runs from 84 to 204.
sa::Label* Reward(sa::GameObject* row, const std::string& name, float x, const std::string& icon,
                  const sa::Color& color) {
    AddImage(MakeRect(row, name + "Icon", anchor::kBottomLeft, {x, 40.f}, {48.f, 48.f}), sa::Color::White(), icon);
    return AddLabel(MakeRect(row, name, anchor::kBottomLeft, {x + 56.f, 30.f}, {120.f, 68.f}), "0", type::kSmall + 4.f,
                    color, true, sa::UiAlign::MiddleLeft);
}

// The factory behind the "WeeklyQuestRow" template. It makes the widgets and hands them to the
// WeeklyQuest view as handles; the texts set here are placeholders.
sa::GameObject* MakeRow(sa::World& world, sa::GameObject* parent) {
    sa::GameObject* row = parent ? MakeRect(parent, "Quest", anchor::kTopLeft, {0.f, 0.f}, {kRowWidth, kRowHeight})
                                 : nullptr;
    // A template can be made without a parent. The row then starts as a free object and needs its
    // own RectTransform of the same size before children are laid out in it.
    if (!row) {
        row = world.CreateObject("Quest");
        row->AddComponent<sa::RectTransform>()->SetSizeDelta({kRowWidth, kRowHeight});
    }
    AddImage(row, sa::Color::Hex(0x2E3D7A, 0.9f), "panel", 64.f);
    auto* view = row->AddComponent<game::WeeklyQuest>();
    view->titletxt = sa::Handle<sa::Label>(
        AddLabel(MakeRect(row, "Title", anchor::kTopLeft, {28.f, -18.f}, {680.f, 64.f}), "", type::kBody,
                 palette::kText, true, sa::UiAlign::MiddleLeft));
    view->timetxt = sa::Handle<sa::Label>(AddLabel(MakeRect(row, "Time", anchor::kTopRight, {-28.f, -18.f},
                                                            {200.f, 64.f}),
                                                   "20:00", type::kBody, palette::kText, true,
                                                   sa::UiAlign::MiddleRight));
    view->descriptiontxt = sa::Handle<sa::Label>(
        AddLabel(MakeRect(row, "Description", anchor::kTopLeft, {28.f, -88.f}, {896.f, 96.f}), "", type::kSmall,
                 palette::kTextSecondary, false, sa::UiAlign::UpperLeft));
    view->moneytxt = sa::Handle<sa::Label>(Reward(row, "Money", 28.f, "icon_money", palette::kMoney));
    view->xptxt = sa::Handle<sa::Label>(Reward(row, "XP", 204.f, "icon_xp", palette::kXp));
    view->popularitytxt = sa::Handle<sa::Label>(Reward(row, "Popularity", 344.f, "icon_popularity",
                                                       palette::kPopularity));
    // Both buttons hang from the right edge: Complete takes 28 to 258 units from it and Go starts
    // at 278, so they stay 20 apart.
    game::PressButton* go = MakePressButton(row, "Go", "Go", anchor::kBottomRight, {-278.f, 22.f}, {150.f, 132.f});
    go->gameObject().Find("Text")->AddComponent<game::TextTranslater>();
    game::PressButton* done =
        MakePressButton(row, "Complete", "Complete", anchor::kBottomRight, {-28.f, 22.f}, {230.f, 132.f}, false);
    done->gameObject().Find("Text")->AddComponent<game::TextTranslater>();
    view->go = sa::Handle<game::PressButton>(go);
    view->complete = sa::Handle<game::PressButton>(done);
    return row;
}

void BuildQuestList(sa::World& world) {
    // The name has to equal the list's panelResource below, or the list asks for a template that
    // does not exist.
    sa::Templates::Default().Register("WeeklyQuestRow", MakeRow);
    world.services().Bind<game::IQuestChoicePanel>(std::make_shared<QuestChoicePanel>(world));

    sa::GameObject* canvas = MakeCanvas(world, "QuestList", 50);
    sa::GameObject* safe = MakeFill(canvas, "SafeArea");
    safe->AddComponent<sa::SafeArea>();
    sa::GameObject* panel = MakeRect(safe, "Panel", anchor::kBottom, {0.f, 226.f}, {1016.f, 1338.f});
    AddPanel(panel);
    panel->AddComponent<sa::Animator>();
    AddLabel(MakeRect(panel, "Title", anchor::kTop, {0.f, -28.f}, {900.f, 80.f}), "Launch quests", type::kHeading,
             palette::kText, true)
        ->gameObject()
        .AddComponent<game::TextTranslater>();
    AddLabel(MakeRect(panel, "About", anchor::kTop, {0.f, -112.f}, {900.f, 90.f}),
             "Choose a quest, then launch a rocket with a quest piece to its target.", type::kSmall,
             palette::kTextSecondary)
        ->gameObject()
        .AddComponent<game::TextTranslater>();

    sa::GameObject* scroll = MakeRect(panel, "Scroll", anchor::kTop, {0.f, -216.f}, {kRowWidth, 920.f});
    scroll->AddComponent<sa::ScrollList>();
    // The content starts with no height; fitToContent leaves the height to the layout as rows are
    // added.
    sa::GameObject* content = MakeRect(scroll, "Content", anchor::kTop, {0.f, 0.f}, {kRowWidth, 0.f});
    auto* layout = content->AddComponent<sa::VerticalLayout>();
    layout->spacing = 16.f;
    layout->fitToContent = true;
    auto* list = content->AddComponent<game::WeeklyLaunchQuestsList>();
    list->panelResource = "WeeklyQuestRow";
    list->listScreen = panel->handle();

    MakePanelClose(panel);
    panel->SetActive(false);
    GuardPanel(panel, "QuestList");

    // The badge of a new quest, shown while the list is hidden; a tap opens the list. It is drawn
    // just above the balances and only over the agency map, so that it never covers a screen's or
    // a panel's own buttons.
    sa::GameObject* badgeCanvas = MakeCanvas(world, "QuestBadge", 12);
    sa::GameObject* badgeArea = MakeFill(badgeCanvas, "SafeArea");
    badgeArea->AddComponent<sa::SafeArea>();
    // Two switches decide whether the badge shows. The list works this inner object through
    // warnQuest, while the map check below works the area around it, so neither undoes the other's
    // choice.
    sa::GameObject* pending = MakeFill(badgeArea, "Pending");
    game::PressButton* badge =
        MakePressButton(pending, "Badge", "New launch quest", anchor::kTopLeft, {32.f, -440.f}, {400.f, 110.f});
    badge->gameObject().Find("Text")->AddComponent<game::TextTranslater>();
    auto* blink = badge->gameObject().AddComponent<game::ImageBlink>();
    blink->min = 120.f;
    blink->speed = 200.f;
    sa::World* w = &world;
    badge->onClick.AddListener([w] { OpenQuestList(*w); });
    pending->SetActive(false);
    list->warnQuest = pending->handle();
    auto* onMap = badgeCanvas->AddComponent<game::EnableObjectIfOtherEnabled>();
    onMap->obj = badgeArea->handle();
    // The map has to be built before this part; without it the check keeps an empty target.
    if (sa::GameObject* map = world.FindPath("AgencyMap")) onMap->target = map->handle();

    // The government offers a quest every game week.
    sa::Handle<game::WeeklyLaunchQuestsList> listRef(list);
    // The listener holds a handle, so a week that ends after the list is gone adds nothing.
    // Without a calendar no quest is added from here.
    if (auto* calendar = world.FindObjectOfType<game::DateEventHandler>(true))
        calendar->eventPerWeek.AddListener([listRef] {
            if (game::WeeklyLaunchQuestsList* l = listRef.get()) l->AddNewMission();
        });
}

// The builder's own way to the list, at the end of its row of actions.
void BuildBuilderQuestsButton(sa::World& world) {
    sa::GameObject* actions = world.FindPath("RocketBuilderUi/SafeArea/Actions");
    if (!actions) return;
    // Takes the last free place in the row: the launch slot ends at 572 + 220 = 792, and this
    // button runs from 808 to 1016, the row's full width.
    game::PressButton* quests =
        MakePressButton(actions, "Quests", "Quests", anchor::kLeft, {808.f, 0.f}, {208.f, 132.f}, false);
    quests->gameObject().Find("Text")->AddComponent<game::TextTranslater>();
    sa::World* w = &world;
    quests->onClick.AddListener([w] { OpenQuestList(*w); });
}

// The second part needs the builder's action row, so it comes one step after the builder's own
// kPanels + 5. The && also means that it is added only if the first Add returned true.
const bool kRegistered = MainSceneParts::Add({"QuestList", order::kPanels, BuildQuestList}) &&
                         MainSceneParts::Add({"QuestListOnBuilder", order::kPanels + 6, BuildBuilderQuestsButton});

}  // namespace

void OpenQuestList(sa::World& world) {
    sa::GameObject* panel = world.FindPath(kPanelPath);
    if (!panel) return;
    // Opening a list that is already open is allowed: it stays active and the trigger fires again.
    panel->SetActive(true);
    panel->GetComponent<sa::Animator>()->SetTrigger("Open");
}

}  // namespace scenes
