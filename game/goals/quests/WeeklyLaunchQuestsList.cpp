/*
 * Shows the stored launch quests as rows and adds new ones through LaunchQuestBook. Refresh throws
 * the old rows away and builds a row from each readable text, so the store stays the only source
 * of what is listed. The rows call back into Refresh when a quest is paid or expires.
 */
#include "game/goals/quests/WeeklyLaunchQuestsList.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "game/core/calendar/DateProvider.h"
#include "game/core/translation/Translation.h"
#include "game/goals/quests/WeeklyQuest.h"

namespace game {

std::int32_t WeeklyLaunchQuestsList::Now() {
    const DateProvider* date = DateProvider::GetAnyDateProvider();
    return date ? date->timestamp : 0;
}

bool WeeklyLaunchQuestsList::ScreenShown() const {
    const sa::GameObject* screen = listScreen.get() ? listScreen.get() : &gameObject();
    return screen->activeInHierarchy();
}

void WeeklyLaunchQuestsList::AddNewMission() {
    if (!LaunchQuestBook::AddNewMission(Now())) return;
    if (!ScreenShown())
        if (sa::GameObject* badge = warnQuest.get()) badge->SetActive(true);
    Refresh();
}

void WeeklyLaunchQuestsList::SendSupplies() {
    // The return value is dropped and no row is built; the quest appears at the next Refresh.
    LaunchQuestBook::Add(LaunchQuestBook::Kind::Supplies, Now());
}

void WeeklyLaunchQuestsList::RepairSatellite() {
    LaunchQuestBook::Add(LaunchQuestBook::Kind::Satellite, Now());
}

void WeeklyLaunchQuestsList::SendProbe() {
    LaunchQuestBook::Add(LaunchQuestBook::Kind::Probe, Now());
}

void WeeklyLaunchQuestsList::OnEnable() {
    if (sa::GameObject* badge = warnQuest.get()) badge->SetActive(false);
    Refresh();
}

void WeeklyLaunchQuestsList::Refresh() {
    for (const auto& row : buttons)
        if (sa::GameObject* o = row.get()) world().Destroy(o);
    buttons.clear();
    for (const std::string& text : LaunchQuestBook::Texts()) {
        const auto quest = WeeklyQuestEntry::FromJson(text);
        // An unreadable text gets no row but stays stored.
        if (!quest) continue;
        sa::GameObject* row = sa::Templates::Default().Instantiate(world(), panelResource, &gameObject());
        if (!row) return;
        auto* view = row->GetComponent<WeeklyQuest>();
        if (!view) continue;
        view->weeklyLaunchQuestsList = sa::Handle<WeeklyLaunchQuestsList>(this);
        // Has to be set before the row's Start, which makes the row's text from it.
        view->weeklyQuestEntry = *quest;
        view->title = quest->title;
        view->description = quest->description;
        view->popularity = quest->popularity;
        view->xp = quest->xp;
        view->money = quest->money;
        if (sa::Label* t = view->titletxt.get()) t->SetText(quest->title);
        // Translated here because the row's Update rewrites the title, rewards and clock but not
        // the description.
        if (sa::Label* d = view->descriptiontxt.get()) d->SetText(Translation::Translate(quest->description));
        buttons.emplace_back(row);
    }
}

}  // namespace game
