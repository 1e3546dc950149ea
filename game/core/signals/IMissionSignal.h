#pragma once
#include <string_view>

namespace game {

// The goal-reached signal as the lower subsystems see it: the missions live above them, so the scene
// binds this to the mission book and every system that sees a goal reached calls it.
class IMissionSignal {
  public:
    virtual ~IMissionSignal() = default;
    // Unlocks the goal's item id and completes the mission waiting for it (its reward paid once).
    virtual void TryAndUnlockOne(std::string_view id) = 0;
};

}  // namespace game
