#pragma once
#include <string_view>

#include "engine/core/Component.h"
#include "game/goals/missions/Mission.h"

namespace game {

// The goal-reached signal: any system that sees a goal reached calls TryAndUnlockOne with the goal's item
// id, which unlocks it and completes the mission waiting for it, paying its reward once.
class MissionManager : public sa::Component {
  public:
    static inline MissionManager* reference = nullptr;
    static MissionManager* GetMissionManager();

    ~MissionManager() override;

    static void TryAndUnlockOne(std::string_view id);
    // Builds the mission catalogue at start-up (a start-up step, after Player::SetDataPath).
    static void SetMissions();
    // Completes every open mission whose requirement is met (for a scene binding).
    static void CheckMissions();
    static bool InterpretMissionRequire(const Mission& mission);

  protected:
    void Start() override;
};

}  // namespace game
