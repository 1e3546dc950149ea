#pragma once
#include <functional>
#include <string_view>

#include "game/goals/missions/Mission.h"

namespace game {

// Completes the mission waiting for a reached item and pays its reward, once.
class MissionCompletion {
  public:
    static constexpr const char* kCompleteMessage = "Mission complete: ";

    // Unlocks the item and completes the first stored mission waiting for it. Cheap to call every
    // frame: once the mission is done, one flag read and nothing written.
    static void TryAndUnlockOne(std::string_view id);
    static bool InterpretMissionRequire(const Mission& mission);
    // Completes every stored mission whose requirement is met and which is still open.
    static void CheckMissions();

  private:
    static void Complete(const Mission& mission);
};

}  // namespace game
