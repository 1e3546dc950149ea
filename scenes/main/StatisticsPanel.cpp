/*
 * Builds the statistics panel: three pages laid over one another, a tab for each, and a Close
 * button. The rows hold no figures of their own; provider components on the labels are given the
 * keys of stored counters. Pressing a tab records the choice in its GroupButton and then ShowPage
 * enables that page and disables the others. Each time the panel is enabled, ShowChosenPage
 * restores the recorded choice or falls back to the first tab. The listeners share the tabs as
 * copied lists of handles, so the list must be complete before they are attached.
 */
#include "scenes/main/StatisticsPanel.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Bar.h"
#include "engine/ui/SafeArea.h"
#include "game/agency/AgencyKeys.h"
#include "game/agency/bonus/BonusKeys.h"
#include "game/core/CoreKeys.h"
#include "game/core/stats/BarIntProvider.h"
#include "game/core/stats/IntProvider.h"
#include "game/core/stats/LongProvider.h"
#include "game/core/stats/NumberFormatProvider.h"
#include "game/core/translation/TextTranslater.h"
#include "game/goals/GoalKeys.h"
#include "game/goals/quests/QuestKeys.h"
#include "game/presentation/PresentationKeys.h"
#include "game/presentation/buttons/PressButton.h"
#include "game/presentation/panels/EventOnEnable.h"
#include "game/presentation/panels/GroupButton.h"
#include "game/presentation/visibility/DisableObjectIfEnabled.h"
#include "game/presentation/visibility/DisableOnIntValue.h"
#include "game/presentation/visibility/EnableObjects.h"
#include "game/rockets/launch/LaunchKeys.h"
#include "game/tables/TableKeys.h"
#include "scenes/build/UiBuilder.h"

namespace scenes {

namespace {

constexpr float kPanelWidth = 1016.f;
constexpr float kPanelHeight = 1338.f;
constexpr float kRowWidth = 940.f;
constexpr float kRowHeight = 88.f;
// 88 + 8 = 96 from the top of one row to the top of the next.
constexpr float kRowStep = kRowHeight + 8.f;
// Under the title and the tabs, above the Close button.
constexpr float kPageTop = -252.f;
// 1338 - 252 - 180 = 906. The 180 covers the Close button, 28 + 132 = 160, and 20 of air. The nine
// agency rows end at 8 * 96 + 88 = 856; a tenth would end at 952 and overrun the page.
constexpr float kPageHeight = kPanelHeight + kPageTop - 180.f;
constexpr float kTabWidth = 300.f;
// (940 - 900) / 2 = 20, so the tabs start at 0, 320 and 640 and the last ends at the row's right
// edge.
constexpr float kTabGap = (kRowWidth - 3.f * kTabWidth) / 2.f;

// The chosen tab lit like a primary button, the others muted; both under dark text.
constexpr sa::Color kTabChosen = palette::kPrimary;
constexpr sa::Color kTabNotChosen = palette::kTextSecondary;

// Hands the label back so that the call can wrap AddLabel.
sa::Label* Translated(sa::Label* label) {
    label->gameObject().AddComponent<game::TextTranslater>();
    return label;
}

// A row's box with its translated name at the left; the value goes at the right.
constexpr float kMargin = 28.f;
constexpr float kValueWidth = 260.f;  // "5000000000" and "123.5M" in bold

// By default the name gets 940 - 56 - 260 - 4 = 620, which keeps it 4 clear of the value. A row
// with a wider figure or something at its foot passes its own width and height, as BarRow does.
sa::GameObject* MakeRow(sa::GameObject* parent, const std::string& name, const std::string& text, float y,
                        float nameWidth = kRowWidth - 2.f * kMargin - kValueWidth - 4.f,
                        float nameHeight = kRowHeight) {
    sa::GameObject* row = MakeRect(parent, name, anchor::kTop, {0.f, y}, {kRowWidth, kRowHeight});
    AddImage(row, palette::kSpaceBand, "panel", 64.f);
    Translated(AddLabel(MakeRect(row, "Name", anchor::kTopLeft, {kMargin, 0.f}, {nameWidth, nameHeight}),
                        text, type::kBody, palette::kText, false, sa::UiAlign::MiddleLeft));
    return row;
}

// The "0" is only the starting text, there until a provider writes the stored figure.
sa::Label* AddValue(sa::GameObject* row, const sa::Color& color) {
    return AddLabel(MakeRect(row, "Value", anchor::kRight, {-kMargin, 0.f}, {kValueWidth, kRowHeight}), "0",
                    type::kBody, color, true, sa::UiAlign::MiddleRight);
}

// The stored figure comes in plain digits; grouping them after, on the same label, shows it in the
// player's number format.
void Grouped(sa::Label* value) {
    value->gameObject().AddComponent<game::NumberFormatProvider>();
}

// A 64-bit running total.
void LongRow(sa::GameObject* page, const std::string& name, const std::string& text, float y,
             const game::Key<std::int64_t>& key, const sa::Color& color) {
    sa::Label* value = AddValue(MakeRow(page, name, text, y), color);
    value->gameObject().AddComponent<game::LongProvider>()->key = key;
    Grouped(value);
}

// Puts the provider on before the grouping, as Grouped expects. It takes any label, so BarRow can
// use it for both of its figures, with the slash as the count's suffix.
sa::Label* IntLabel(sa::Label* value, const game::Key<std::int32_t>& key, const std::string& suffix = {}) {
    auto* provider = value->gameObject().AddComponent<game::IntProvider>();
    provider->key = key;
    provider->sufix = suffix;
    Grouped(value);
    return value;
}

void IntRow(sa::GameObject* page, const std::string& name, const std::string& text, float y,
            const game::Key<std::int32_t>& key, const sa::Color& color = palette::kText) {
    IntLabel(AddValue(MakeRow(page, name, text, y), color), key);
}

// A count out of its whole: "3 / 40" at the right and a bar along the row's foot.
sa::GameObject* BarRow(sa::GameObject* page, const std::string& name, const std::string& text, float y,
                       const game::Key<std::int32_t>& count, const game::Key<std::int32_t>& whole) {
    // The figures take the upper 60 of the row's 88. That leaves 28 at the foot, just what the bar
    // needs: 16 high, raised by 12.
    constexpr float kFigureHeight = 60.f;
    // "3 /" ends where the whole begins.
    constexpr float kWholeWidth = 150.f, kCountWidth = 150.f, kSplit = kMargin + kWholeWidth + 8.f;
    // kSplit is 28 + 150 + 8 = 186 from the right edge. The count is right-aligned up to there and
    // the whole is left-aligned from 178, so the two read as one figure with a gap of 8. The name
    // is left 940 - 28 - 186 - 150 - 4 = 572.
    sa::GameObject* row =
        MakeRow(page, name, text, y, kRowWidth - kMargin - kSplit - kCountWidth - 4.f, kFigureHeight);
    IntLabel(AddLabel(MakeRect(row, "Value", anchor::kTopRight, {-kSplit, 0.f}, {kCountWidth, kFigureHeight}),
                      "0", type::kBody, palette::kText, true, sa::UiAlign::MiddleRight),
             count, "/");
    IntLabel(
        AddLabel(MakeRect(row, "Whole", anchor::kTopRight, {-kMargin, 0.f}, {kWholeWidth, kFigureHeight}), "",
                 type::kBody, palette::kTextSecondary, true, sa::UiAlign::MiddleLeft),
        whole);
    sa::GameObject* barObject =
        MakeRect(row, "Bar", anchor::kBottom, {0.f, 12.f}, {kRowWidth - 2.f * kMargin, 16.f});
    auto* bar = barObject->AddComponent<sa::Bar>();
    bar->SetColor(palette::kSpaceDeep);
    bar->SetFillColor(palette::kXp);
    // The bar reads the same two keys as the labels, so bar and text stay on the same counters.
    auto* fill = barObject->AddComponent<game::BarIntProvider>();
    fill->value = count;
    fill->max = whole;
    return row;
}

// A line shown exactly while `shown` is hidden, for a page with nothing to count yet. The rules sit on
// the page, so they run whenever the page shows, whatever they hide.
void EmptyWhileHidden(sa::GameObject* page, sa::GameObject* shown, const std::string& emptyText, float y,
                      const std::string& watchedKey) {
    // Two rules work in a chain: this one hides `shown` while the watched counter is 0, and the
    // swap below hides the empty line while `shown` is enabled. The discoveries page calls this
    // twice and so carries two of each component; looking one up by type alone would not tell them
    // apart.
    auto* hide = page->AddComponent<game::DisableOnIntValue>();
    hide->key = watchedKey;
    hide->value = 0;
    hide->obj = shown->handle();
    // Placed at the `y` the caller gives, the top of the hidden block, so the line stands where
    // its first row was. It is a child of the page, not of `shown`, or it would vanish with it.
    sa::GameObject* empty =
        MakeRect(page, shown->name() + "Empty", anchor::kTop, {0.f, y}, {kRowWidth, kRowHeight});
    Translated(AddLabel(empty, emptyText, type::kBody, palette::kTextSecondary, false));
    auto* swap = page->AddComponent<game::DisableObjectIfEnabled>();
    swap->obj = empty->handle();
    swap->target = shown->handle();
}

// All pages get the same rectangle and overlap, so ShowPage must leave just one enabled. The name
// given here also becomes the tab's id and its caption through MakeTab, so renaming a page changes
// both.
sa::GameObject* MakePage(sa::GameObject* panel, const std::string& name) {
    return MakeRect(panel, name, anchor::kTop, {0.f, kPageTop}, {kRowWidth, kPageHeight});
}

// Each `y -= kRowStep` moves the offset before passing it on, giving 0, -96, -192 and -288; a new
// row needs only the same step.
void BuildMoneyPage(sa::GameObject* page) {
    float y = 0.f;
    LongRow(page, "Earned", "Money earned", y, game::CoreKeys::kTotalEarned, palette::kMoney);
    LongRow(page, "Spent", "Money spent", y -= kRowStep, game::CoreKeys::kTotalSpend, palette::kMoney);
    LongRow(page, "CoinsReceived", "Crypto-coins received", y -= kRowStep,
            game::CoreKeys::kTotalCryptocurrency, palette::kCrypto);
    // This counter has a 32-bit key, unlike the 64-bit totals above, hence IntRow and not LongRow.
    IntRow(page, "CoinsMined", "Crypto-coins mined", y -= kRowStep,
           game::TableKeys::kMinedCryptocurrency, palette::kCrypto);
}

void BuildDiscoveriesPage(sa::GameObject* page) {
    // The rows are children of one box so that a single rule can hide them together. The 5 is the
    // number of rows and appears again in messagesAt; a sixth row means raising both.
    sa::GameObject* found = MakeRect(page, "Found", anchor::kTop, {0.f, 0.f}, {kRowWidth, 5.f * kRowStep});
    float y = 0.f;
    IntRow(found, "Stars", "All discoveries", y, game::TableKeys::kStarsFound, palette::kPrimary);
    IntRow(found, "Asteroids", "Asteroids found", y -= kRowStep, game::TableKeys::kAsteroidsFound);
    IntRow(found, "Planets", "Planets found", y -= kRowStep, game::TableKeys::kPlanetsFound);
    IntRow(found, "Galaxies", "Galaxies found", y -= kRowStep, game::TableKeys::kGalaxiesFound);
    IntRow(found, "Ores", "Ores mined", y -= kRowStep, game::TableKeys::kOresCollected);
    EmptyWhileHidden(page, found, "Nothing discovered yet", 0.f, game::TableKeys::kStarsFound.name());

    // Known only once the first alien message arrives.
    const float messagesAt = -5.f * kRowStep - 24.f;
    // Starts at -480 - 24 = -504, just under the box of discoveries.
    sa::GameObject* messages = BarRow(page, "Messages", "Alien messages decoded", messagesAt,
                                      game::GoalKeys::kCompletedPuzzles, game::GoalKeys::kPuzzleAmountTotal);
    // Watches the whole, not the count: with 0 of 3 messages decoded the row still shows, and only
    // a total of 0 brings up the empty line.
    EmptyWhileHidden(page, messages, "No alien messages received yet", messagesAt,
                     game::GoalKeys::kPuzzleAmountTotal.name());
}

void BuildAgencyPage(sa::GameObject* page) {
    float y = 0.f;
    // A bar row is as high as a plain one, so the same step carries on beneath it, down to -768
    // for the last row.
    BarRow(page, "Missions", "Missions completed", y, game::CoreKeys::kTotalMissionsCompleted,
           game::CoreKeys::kMissionAmount);
    IntRow(page, "Departments", "Departments bought", y -= kRowStep, game::AgencyKeys::kTotalDepartments);
    IntRow(page, "Tables", "Work tables", y -= kRowStep, game::TableKeys::kTotalTables);
    IntRow(page, "Upgrades", "Agency upgrades bought", y -= kRowStep, game::BonusKeys::kTotalAgencyUpgrades);
    IntRow(page, "Experience", "Experience earned", y -= kRowStep, game::CoreKeys::kTotalXP, palette::kXp);
    IntRow(page, "PadRockets", "Ready-made rockets launched", y -= kRowStep, game::LaunchKeys::kPadLaunches);
    IntRow(page, "BuiltRockets", "Own rockets launched", y -= kRowStep, game::LaunchKeys::kTotalRockets);
    IntRow(page, "Quests", "Launch quests completed", y -= kRowStep, game::QuestKeys::kTotalQuests);
    IntRow(page, "Taps", "Taps", y -= kRowStep, game::CoreKeys::kTotalClicks);
}

// Both components live on the tab's own object; `page` is the switch that lists the page, not the
// page itself. Being handles, the pairs can be copied into listeners and tested when used.
struct Tab {
    sa::Handle<game::GroupButton> choice;
    sa::Handle<game::EnableObjects> page;
};

// Shows the page of the chosen tab and hides the others.
void ShowPage(const std::vector<Tab>& tabs, const game::GroupButton* chosen) {
    // Tabs are matched by the address of their GroupButton, and a tab whose switch is gone is
    // skipped.
    for (const Tab& t : tabs) {
        game::EnableObjects* page = t.page.get();
        if (!page) continue;
        if (t.choice.get() == chosen)
            page->Enable();
        else
            page->Disable();
    }
}

// The panel opens on the page chosen last; a first opening (or a choice no tab has) chooses the first.
void ShowChosenPage(const std::vector<Tab>& tabs) {
    // The loop does not stop at the first match, so if several tabs counted as chosen the last
    // would win.
    game::GroupButton* chosen = nullptr;
    for (const Tab& t : tabs)
        if (game::GroupButton* g = t.choice.get(); g && g->chosen()) chosen = g;
    // The assignment inside the condition makes the first tab the choice, and Choose runs only if
    // that tab still exists. With no tabs at all nothing is chosen and ShowPage has nothing to do.
    if (!chosen && !tabs.empty() && (chosen = tabs.front().choice.get())) chosen->Choose();
    ShowPage(tabs, chosen);
}

game::GroupButton* MakeTab(sa::GameObject* tabs, const std::string& id, float x, sa::GameObject* page) {
    sa::GameObject* o = MakeRect(tabs, id, anchor::kLeft, {x, 0.f}, {kTabWidth, 108.f});
    AddImage(o, sa::Color::White(), "stats_tab", 80.f)->SetRaycastTarget(true);
    Translated(AddLabel(MakeFill(o, "Text", 12.f), id, type::kButton, palette::kSpaceDeep, true));
    // The tint first, so a lock's dimming on the press button shows over it.
    auto* choice = o->AddComponent<game::GroupButton>();
    choice->id = id;
    // The tabs all use this one key and differ by id, which makes them alternatives of a single
    // choice.
    choice->choiceKey = game::PresentationKeys::kStatisticsPage.name();
    choice->choosedColor = kTabChosen;
    choice->notChoosedColor = kTabNotChosen;
    o->AddComponent<game::EnableObjects>()->objects = {page->handle()};
    o->AddComponent<game::PressButton>()->pressedChildY = -8.f;
    return choice;
}

}  // namespace

// Returns the panel, not its canvas, and returns it inactive: activating it is what opens it and
// triggers the choice of page.
sa::GameObject* BuildStatisticsPanel(sa::World& world) {
    sa::GameObject* canvas = MakeCanvas(world, "StatisticsUi", 55);
    sa::GameObject* safe = MakeFill(canvas, "SafeArea");
    safe->AddComponent<sa::SafeArea>();
    sa::GameObject* panel =
        MakeRect(safe, "Panel", anchor::kBottom, {0.f, 226.f}, {kPanelWidth, kPanelHeight});
    AddPopIn(panel);
    AddPanel(panel);
    Translated(AddLabel(MakeRect(panel, "Title", anchor::kTop, {0.f, -28.f}, {900.f, 80.f}), "Statistics",
                        type::kHeading, palette::kText, true));

    sa::GameObject* money = MakePage(panel, "Money");
    BuildMoneyPage(money);
    sa::GameObject* discoveries = MakePage(panel, "Discoveries");
    BuildDiscoveriesPage(discoveries);
    sa::GameObject* agency = MakePage(panel, "Agency");
    BuildAgencyPage(agency);

    // Runs from -124 to -232, which leaves 20 above the pages at -252.
    sa::GameObject* tabRow = MakeRect(panel, "Tabs", anchor::kTop, {0.f, -124.f}, {kRowWidth, 108.f});
    std::vector<Tab> tabs;
    float x = 0.f;
    // The order here sets the tabs from left to right, and its first page is the one a first
    // opening shows.
    for (sa::GameObject* page : {money, discoveries, agency}) {
        game::GroupButton* choice = MakeTab(tabRow, page->name(), x, page);
        tabs.push_back(
            {sa::Handle<game::GroupButton>(choice),
             sa::Handle<game::EnableObjects>(choice->gameObject().GetComponent<game::EnableObjects>())});
        x += kTabWidth + kTabGap;
    }
    // A second loop is needed because each listener copies `tabs`. Attached in the loop above, the
    // first tab's listener would know only itself and could never hide the other pages.
    for (const Tab& t : tabs) {
        game::GroupButton* choice = t.choice.get();
        choice->gameObject().GetComponent<game::PressButton>()->onClick.AddListener([tabs, c = t.choice] {
            game::GroupButton* g = c.get();
            if (!g) return;
            g->Choose();
            ShowPage(tabs, g);
        });
    }
    // Runs at every opening, not just the first, so the pages are set again from the recorded
    // choice.
    panel->AddComponent<game::EventOnEnable>()->eventOnEnable.AddListener([tabs] { ShowChosenPage(tabs); });

    game::PressButton* close =
        MakePressButton(panel, "Close", "Close", anchor::kBottom, {0.f, 28.f}, {360.f, 132.f}, false);
    Translated(close->gameObject().Find("Text")->GetComponent<sa::Label>());
    // Only the panel is switched off, which leaves the canvas and the listeners in place for the
    // next opening.
    close->onClick.AddListener([p = panel->handle()] {
        if (sa::GameObject* o = p.get()) o->SetActive(false);
    });

    // The pages are all still enabled at this point; the first opening hides those not chosen.
    panel->SetActive(false);
    GuardPanel(panel, "StatisticsDialog");
    return panel;
}

}  // namespace scenes
