/*
 * Keeps the missions in the player store: a JSON text per mission, a list of ids that gives their
 * order, and flags for the completed ones. SetMissions brings the records in line with the
 * catalogue, and the readers then walk the id list. Nothing here removes an id, so a mission
 * dropped from the catalogue stays listed.
 */
#include "game/goals/missions/MissionBook.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/core/store/PlayerStore.h"
#include "game/goals/missions/MissionCatalogue.h"
#include "game/goals/GoalKeys.h"

namespace game {

namespace {
// Unreadable text or a value that is not an object becomes an empty object, so a bad record still
// yields an entry and a Mission built from it has default values.
sa::Json::Value ParseObject(const std::string& text) {
    auto doc = sa::Json::Parse(text);
    if (!doc || !doc->is_object()) return sa::Json::Value::object();
    return *doc;
}
}  // namespace

void MissionBook::SetMissions() {
    SetMissions(MissionCatalogue::Build());
}

void MissionBook::SetMissions(const std::vector<Mission>& catalogue) {
    const int count = static_cast<int>(catalogue.size());
    sa::Log::Info("Missions: " + std::to_string(count));
    PlayerStore::Set(kAmount, count);
    for (const auto& mission : catalogue) SaveMission(mission);
}

void MissionBook::SaveMission(const Mission& mission) {
    const std::string text = mission.GetJSONText();
    const Key<std::string> record = GoalKeys::MissionRecord(mission.id);
    if (!PlayerStore::Has(record)) {
        PlayerStore::Set(record, text);
        PlayerStore::AddToPrefStringArray(kIdList, mission.id);
        return;
    }
    // A rewrite leaves the id's place in the list and the completion flags alone, since they live
    // under other keys.
    if (PlayerStore::Get(record) != text) PlayerStore::Set(record, text);
    // A stored record whose id fell out of the list (a lost or corrupt list) would never complete
    // again: list it anew.
    const auto ids = PlayerStore::GetStringArray(kIdList);
    if (std::find(ids.begin(), ids.end(), mission.id) == ids.end()) {
        PlayerStore::AddToPrefStringArray(kIdList, mission.id);
    }
}

std::vector<sa::Json::Value> MissionBook::GetMissions() {
    std::vector<sa::Json::Value> out;
    for (const auto& id : PlayerStore::GetStringArray(kIdList)) {
        out.push_back(ParseObject(PlayerStore::Get(GoalKeys::MissionRecord(id))));
    }
    return out;
}

// Sets two flags, one by mission and one by awaited item. For Mission2 they are
// "Mission2_unlocked", which IsCompleted reads, and "bought_first_telescope_wunlocked", which lets
// MissionCompletion::TryAndUnlockOne return early.
void MissionBook::CompleteMission(const Mission& mission) {
    PlayerStore::UnlockItem(mission.id + "_unlocked");
    PlayerStore::UnlockItem(mission.waitForItemID + "_wunlocked");
}

Mission MissionBook::GetRequireStarInfo(std::string_view id) {
    return Mission(ParseObject(PlayerStore::Get(GoalKeys::MissionRecord(id))));
}

bool MissionBook::IsCompleted(const Mission& mission) {
    return PlayerStore::IsUnlocked(mission.id + "_unlocked");
}

}  // namespace game
