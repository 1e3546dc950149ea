#pragma once
#include <cstdint>
#include <limits>
#include <string>

#include "game/core/store/Key.h"

namespace game {

// The stored values of the agency's two services: the internet satellites and the meteor defence.
class ServiceKeys {
    static constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();

  public:
    // Ids of the satellite records, in launch order (a string array); each record is stored under its id.
    static constexpr const char* kSatelliteList = "prop_satellite_list";
    // A satellite's record (its JSON) under the satellite's id; empty when absent.
    static inline const KeyFamily<std::string> kSatelliteRecord{"", "", ""};
    // Satellites serving internet: every satellite launch counts, also a ready-made rocket's, which
    // brings no record of its own.
    static inline const Key<std::int32_t> kInternetSatellites{"prop_asinternet_satellites", 0, 0, kIntMax};
    // The internet pot, waiting to be withdrawn.
    static inline const Key<std::int32_t> kInternetWithdraw{"prop_asinternet_withdraw", 0, 0, kIntMax};
    // Meteors defended since the meteor defence last paid out (its withdrawal resets this one).
    static inline const Key<std::int32_t> kMeteorDefenses{"prop_meterodefense_defenses", 0};
    // The meteor-defence pot.
    static inline const Key<std::int32_t> kDefenseWithdraw{"prop_meterodefense_withdraw", 0, 0, kIntMax};
    // The meteor-defence service is owned (an unlock flag bought once on the services panel).
    static constexpr const char* kMeteorDefenseService = "service_meteordefense";
    // Agency upgrades that raise the daily amounts (unlock flags).
    static constexpr const char* kGreaterInternetRevenue = "GreaterInternetRevenue";
    static constexpr const char* kGreaterDefenseRevenue = "GreaterDefenseRevenue";
    // The mission item of the first withdrawal at either service.
    static constexpr const char* kFirstWithdraw = "first_withdraw";
};

}  // namespace game
