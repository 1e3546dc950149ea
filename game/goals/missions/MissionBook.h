#pragma once
#include <string_view>
#include <vector>

#include "engine/util/Json.h"
#include "game/goals/missions/Mission.h"
#include "game/core/CoreKeys.h"
#include "game/goals/GoalKeys.h"

namespace game {

// The stored missions: one protected record per mission id, the ids in "prop_requiresstar" in the
// order first stored.
class MissionBook {
  public:
    static constexpr const char* kIdList = GoalKeys::kMissionIds;
    static inline const Key<std::int32_t>& kAmount = CoreKeys::kMissionAmount;
    static inline const Key<std::int32_t>& kCompletedStat = CoreKeys::kTotalMissionsCompleted;

    // Writes the catalogue at every start: new missions are appended, changed ones rewritten in
    // place, unchanged ones left alone.
    static void SetMissions();
    static void SetMissions(const std::vector<Mission>& catalogue);
    static void SaveMission(const Mission& mission);
    // The record of every listed id, in list order; a missing record reads as an empty object.
    static std::vector<sa::Json::Value> GetMissions();
    static void CompleteMission(const Mission& mission);
    static Mission GetRequireStarInfo(std::string_view id);

    static bool IsCompleted(const Mission& mission);
};

}  // namespace game
