#pragma once
#include <string_view>

namespace game {

// Sends a reached goal to the current world's missions (IMissionSignal); without them in this world
// the goal is logged and dropped, as nothing could complete it.
class MissionSignal {
  public:
    static void TryAndUnlockOne(std::string_view id);
};

}  // namespace game
