#pragma once
#include <string_view>

#include "game/rockets/launch/RocketData.h"

namespace game {

// The player's ready-made rockets in the store: each record under its id + "_data", the ids in a list.
class RocketStore {
  public:
    // Writes the record, then lists its id.
    static void SaveRocket(const RocketData& rocket);
    static void AddToRocketList(const RocketData& rocket);
    // A missing or damaged record reads as an empty one (of no kind), with a log line when damaged.
    static RocketData GetRocket(std::string_view id);
};

}  // namespace game
