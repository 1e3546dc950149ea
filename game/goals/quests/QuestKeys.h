#pragma once
#include <cstdint>
#include <limits>
#include <string>

#include "game/core/store/Key.h"
#include "game/rockets/RocketKeys.h"

namespace game {

// Stored values of the weekly launch quests.
class QuestKeys {
  public:
    // The waiting quests, each as its record's text (string array).
    static constexpr const char* kQuestList = "prop_launch_quest_list";
    // The active quest's record text; empty when none. Declared where the rocket builder's quest goal
    // part, which reads it, can reach it.
    static const Key<std::string>& ActiveQuest() { return RocketKeys::kActiveLaunchQuest; }
    // Unlock flag: the active quest's launch reached its target (the launch sets it).
    static constexpr const char* kCompletedTrigger = "prop_completed_launch_quest_trigger";
    static inline const Key<std::int32_t> kTotalQuests{"prop_total_quests", 0, 0,
                                                        std::numeric_limits<std::int32_t>::max()};
};

}  // namespace game
