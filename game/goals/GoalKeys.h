#pragma once
#include <string>
#include <string_view>

#include "game/core/store/Key.h"

namespace game {

// Stored values of the missions and tutorials. The mission counts sit with the statistics totals
// (CoreKeys), since the character shop below this folder reads them too.
class GoalKeys {
  public:
    // A mission's JSON record, stored under the mission's id; a missing one reads as an empty object.
    static Key<std::string> MissionRecord(std::string_view id) {
        return Key<std::string>{std::string(id), "{}"};
    }
    // The ids of every stored mission, in the order first stored (string array).
    static constexpr const char* kMissionIds = "prop_requiresstar";
};

}  // namespace game
