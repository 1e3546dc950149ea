/*
 * Gives other systems one entry point to the missions: the static calls pass straight on to
 * MissionBook and MissionCompletion and need no instance.
 */
#include "game/goals/MissionManager.h"

#include "game/core/store/ManagerLookup.h"
#include "game/goals/missions/MissionBook.h"
#include "game/goals/missions/MissionCompletion.h"

namespace game {

MissionManager::~MissionManager() {
    // Only the registered instance clears the pointer, so destroying an older one leaves a newer
    // one registered.
    if (reference == this) reference = nullptr;
}

void MissionManager::Start() {
    reference = this;
}

MissionManager* MissionManager::GetMissionManager() {
    if (reference) return reference;
    // Reached while no instance has run Start; the handle is kept between calls for FindManager.
    static sa::Handle<MissionManager> remembered;
    return FindManager(remembered);
}

void MissionManager::TryAndUnlockOne(std::string_view id) {
    MissionCompletion::TryAndUnlockOne(id);
}

void MissionManager::SetMissions() {
    MissionBook::SetMissions();
}

void MissionManager::CheckMissions() {
    MissionCompletion::CheckMissions();
}

bool MissionManager::InterpretMissionRequire(const Mission& mission) {
    return MissionCompletion::InterpretMissionRequire(mission);
}

}  // namespace game
