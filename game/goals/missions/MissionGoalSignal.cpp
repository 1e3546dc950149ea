/*
 * Hands the goal-reached signal's item id straight to MissionCompletion, keeping no state.
 */
#include "game/goals/missions/MissionGoalSignal.h"

#include "game/goals/missions/MissionCompletion.h"

namespace game {

void MissionGoalSignal::TryAndUnlockOne(std::string_view id) {
    MissionCompletion::TryAndUnlockOne(id);
}

}  // namespace game
