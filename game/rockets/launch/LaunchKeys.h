#pragma once
#include <cstdint>
#include <limits>
#include <string>

#include "game/core/store/Key.h"

namespace game {

// The stored values of launches, the ready-made rockets and the expeditions.
class LaunchKeys {
    static constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();

  public:
    // Ids of the bought ready-made rockets, in purchase order (a string array).
    static constexpr const char* kRocketList = "prop_rocket_list";
    // A ready-made rocket's record: rocket id + "_data"; empty when absent.
    static inline const KeyFamily<std::string> kRocketData{"", "_data", ""};
    // Unlock flags: a bought rocket stands on the pad; an expedition is running.
    static constexpr const char* kRocketOnPad = "prop_rocketocuiped";
    static constexpr const char* kExpedition = "prop_robot_miner_expedition";
    // The id of the rocket on the pad.
    static inline const Key<std::string> kCurrentRocket{"prop_currentrocket", ""};
    // What is left of the running expedition; the expedition timer's own fields give the defaults.
    static inline const Key<std::int32_t> kExpeditionMin{"prop_expedition_min", 3, 0, kIntMax};
    static inline const Key<std::int32_t> kExpeditionSec{"prop_expedition_sec", 2, 0, 60};
    // Successful builder launches, and by kind.
    static inline const Key<std::int32_t> kTotalRockets{"prop_total_rockets", 0};
    static inline const Key<std::int32_t> kSatelliteLaunches{"m_rocket_sat", 0};
    static inline const Key<std::int32_t> kPlanetLaunches{"m_rocket_planet", 0};
    static inline const Key<std::int32_t> kQuestLaunches{"m_rocket_quest", 0};
    // Ready-made rockets launched from the pad.
    static inline const Key<std::int32_t> kPadLaunches{"stats_total_rockets_launched", 0};
    // The featured-planet key of the planet last sent a robot.
    static inline const Key<std::string> kCurrentFeaturedPlanet{"prop_current_featured_planet", ""};
    // Unlock flag: a quest launch succeeded; the weekly quests complete the active quest from it.
    static constexpr const char* kQuestLaunchTrigger = "prop_completed_launch_quest_trigger";
    // The mission item of the first launch.
    static constexpr const char* kFirstRocketLaunch = "first_rocketlaunch";
};

}  // namespace game
