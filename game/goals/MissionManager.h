#pragma once
#include <string_view>

#include "engine/core/Component.h"

namespace game {

// The goal-reached signal. For now it only unlocks the flag; completing the mission waiting for it and
// paying its reward come with the mission catalogue.
class MissionManager : public sa::Component {
  public:
    static MissionManager* GetMissionManager();

    static void TryAndUnlockOne(std::string_view id);
    // Builds the mission catalogue at start-up (called from Player::SetDataPath).
    static void SetMissions();
};

}  // namespace game
