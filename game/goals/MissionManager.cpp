#include "game/goals/MissionManager.h"

#include "game/core/store/ManagerLookup.h"
#include "game/core/store/PlayerStore.h"

namespace game {

MissionManager* MissionManager::GetMissionManager() {
    static sa::Handle<MissionManager> remembered;
    return FindManager(remembered);
}

void MissionManager::TryAndUnlockOne(std::string_view id) {
    // Goals such as the click counts are signalled every frame; write the flag only once.
    if (!PlayerStore::IsUnlocked(id)) PlayerStore::UnlockItem(id);
}

void MissionManager::SetMissions() {}

}  // namespace game
