#include "game/goals/missions/MissionCompletion.h"

#include "game/core/translation/Translation.h"

#include "game/goals/ui/MissionList.h"

#include "engine/core/Screen.h"
#include "game/core/store/Player.h"
#include "game/discoveries/StarCatalogue.h"
#include "game/goals/missions/MissionBook.h"

namespace game {

void MissionCompletion::TryAndUnlockOne(std::string_view id) {
    if (id.empty()) return;  // no goal is named by nothing
    const std::string itemId(id);
    if (Player::IsUnlocked(itemId + "_wunlocked")) return;
    if (!Player::IsUnlocked(itemId)) Player::UnlockItem(itemId);
    for (const auto& record : MissionBook::GetMissions()) {
        const Mission mission(record);
        if (mission.waitForItemID != itemId) continue;
        if (!MissionBook::IsCompleted(mission)) Complete(mission);
        return;
    }
}

void MissionCompletion::Complete(const Mission& mission) {
    // Marked done before anything is paid, so a reward can never be paid twice.
    MissionBook::CompleteMission(mission);
    const sa::Vec3 centre = sa::Screen::center();
    Player::AddtXP(mission.xpReward, centre, true, true);
    Player::AddtMoney(mission.moneyReward, centre, true, true);
    MissionList::SIGNAL_REFRESH = true;  // the list rebuilds itself with this one done
    Player::Increase(MissionBook::kCompletedStat, 1);
    // The line follows the language, the title too where the table has it; a title it lacks keeps
    // its colour tags as they are.
    const std::string title =
        Translation::IsInEnglish(mission.title) ? Translation::Translate(mission.title) : mission.title;
    Player::ShowSuccess(Translation::Translate(kCompleteMessage) + title);
}

bool MissionCompletion::InterpretMissionRequire(const Mission& mission) {
    if (mission.questType == Mission::KEY_COLLECT_STAR) {
        const auto stored = StarCatalogue::GetStarJSONListOfType(mission.entityType);
        return static_cast<long long>(stored.size()) >= mission.amountEntities;
    }
    if (mission.questType == Mission::KEY_WAIT_FOR_ITEM) return Player::IsUnlocked(mission.waitForItemID);
    return false;
}

void MissionCompletion::CheckMissions() {
    for (const auto& record : MissionBook::GetMissions()) {
        const Mission mission(record);
        if (MissionBook::IsCompleted(mission) || !InterpretMissionRequire(mission)) continue;
        Complete(mission);
    }
}

}  // namespace game
