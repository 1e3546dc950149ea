#pragma once
#include <string>

#include "game/core/store/Key.h"

namespace game {

// The stored values the rocket builder reads.
class RocketKeys {
  public:
    // The weekly launch quest the player chose; absent, empty or blank when none is active. The quest
    // list owns it; the quest goal part only reads it.
    static inline const Key<std::string> kActiveLaunchQuest{"prop_active_launch_quest", ""};
    // Unlock flag: the builder's first-use help was closed.
    static constexpr const char* kDidRocketTutorial = "already_did_rocket_tutorial";
};

}  // namespace game
