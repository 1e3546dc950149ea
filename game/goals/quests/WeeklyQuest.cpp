/*
 * Drives one quest row: its buttons choose or complete the quest through LaunchQuestBook, and
 * Update redraws the row from the store's state each frame. The row recognises itself by the text
 * made in Start. Once a quest is paid or expired the list is rebuilt, which destroys this row.
 */
#include "game/goals/quests/WeeklyQuest.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "game/core/translation/Translation.h"
#include "game/goals/quests/LaunchQuestBook.h"
#include "game/goals/quests/WeeklyLaunchQuestsList.h"
#include "game/presentation/buttons/PressButton.h"
#include "game/rockets/MinimapManager.h"

namespace game {

void WeeklyQuest::Start() {
    // The listeners hold a handle, so a click arriving after the row is gone does nothing.
    sa::Handle<WeeklyQuest> self(this);
    if (PressButton* b = go.get())
        b->onClick.AddListener([self] {
            if (WeeklyQuest* q = self.get()) q->Go();
        });
    if (PressButton* b = complete.get())
        b->onClick.AddListener([self] {
            if (WeeklyQuest* q = self.get()) q->Complete();
        });
    // Must come out equal to the stored text, because IsActive and Choose compare it with the
    // active quest's text.
    json = weeklyQuestEntry.ToJson();
}

void WeeklyQuest::Go() {
    LaunchQuestBook::Choose(json);
    if (MinimapManager* minimap = MinimapManager::GetMinimapManager()) minimap->RandomizeTargetQuest();
}

void WeeklyQuest::Complete() {
    // Refresh destroys this row, so nothing may follow it here.
    if (LaunchQuestBook::Complete(weeklyQuestEntry, json)) RefreshList();
}

void WeeklyQuest::RefreshList() {
    if (WeeklyLaunchQuestsList* list = weeklyLaunchQuestsList.get()) list->Refresh();
}

void WeeklyQuest::Update(float) {
    PressButton* goButton = go.get();
    PressButton* completeButton = complete.get();
    if (goButton) goButton->ScriptEnabled(true);
    if (completeButton) completeButton->ScriptEnabled(true);
    if (sa::Label* l = popularitytxt.get()) l->SetText(std::to_string(popularity));
    if (sa::Label* l = xptxt.get()) l->SetText(std::to_string(xp));
    if (sa::Label* l = moneytxt.get()) l->SetText(std::to_string(money));

    const std::string shownTitle = Translation::Translate(title);
    if (LaunchQuestBook::IsActive(json)) {
        if (sa::Label* l = titletxt.get())
            l->SetText(shownTitle + " <color=cyan>" + Translation::Translate(kActiveMark) + "</color>");
        if (goButton) goButton->enabled = false;
        // Its launch reached the target: the clock stops and the rewards wait to be collected.
        const bool succeeded = LaunchQuestBook::LaunchSucceeded();
        if (completeButton) completeButton->enabled = succeeded;
        // Returning before the expiry check keeps a successful quest from running out while its
        // rewards wait.
        if (succeeded) return;
    } else {
        if (sa::Label* l = titletxt.get()) l->SetText(shownTitle);
        if (goButton) goButton->enabled = true;
        // Only the active quest can be completed: a launch made for another pays nothing here.
        if (completeButton) completeButton->enabled = false;
    }

    const std::int32_t now = WeeklyLaunchQuestsList::Now();
    const LaunchQuestBook::Clock clock = LaunchQuestBook::ClockAt(weeklyQuestEntry, now);
    minutes = clock.minutes;
    seconds = clock.seconds;
    // With `finishNow` set the quest is dropped whatever the clock says, unless the successful
    // launch above has already returned.
    if (LaunchQuestBook::ExpireIfDue(weeklyQuestEntry, json, now, finishNow)) {
        RefreshList();
        // The row has been replaced by now, so its label is left alone.
        return;
    }
    if (sa::Label* l = timetxt.get()) l->SetText(clock.text);
}

}  // namespace game
