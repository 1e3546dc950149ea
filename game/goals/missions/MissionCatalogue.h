#pragma once
#include <vector>

#include "game/goals/missions/Mission.h"

namespace game {

// The agency's fixed list of missions, in the order a new game lists them.
class MissionCatalogue {
  public:
    static const std::vector<Mission>& Build();
};

}  // namespace game
