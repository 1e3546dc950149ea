#pragma once
#include "game/core/signals/IMissionSignal.h"

namespace game {

// The missions' side of the goal-reached signal, bound by the scene for the systems below goals.
class MissionGoalSignal final : public IMissionSignal {
  public:
    void TryAndUnlockOne(std::string_view id) override;
};

}  // namespace game
