#pragma once
#include <cstdint>
#include <limits>
#include <string>

#include "engine/util/Vec3.h"
#include "game/core/store/Key.h"

namespace game {

// The stored values of the agency: departments and their power modules.
class AgencyKeys {
    static constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();

  public:
    // Where a bought department stands: department code + "_pos".
    static inline const KeyFamily<sa::Vec3> kDepartmentPosition{"", "_pos", sa::Vec3{0.f, 0.f, 0.f}};
    static inline const Key<std::int32_t> kTotalDepartments{"stats_total_departments", 0};

    // A power module's full charge in mAh ("prop_generator_capacity_" + module id); the module's own field
    // gives the default, since the scene may set another.
    static constexpr const char* kCapacityPrefix = "prop_generator_capacity_";
    static inline const KeyFamily<std::int32_t> kGeneratorCapacity{kCapacityPrefix, "", 10000000, 0, kIntMax};
    // Its price exponent; the capacity upgrade keeps it at the floor or above.
    static constexpr float kExponentFloor = 1.4f;
    static constexpr const char* kExponentPrefix = "prop_generator_capacity_expoent_";
    static inline const KeyFamily<float> kGeneratorExponent{kExponentPrefix, "", kExponentFloor};
    // Its present charge ("prop_energy_" + module id); read with half the capacity as default.
    static inline const KeyFamily<std::int32_t> kGeneratorEnergy{"prop_energy_", "", 5000000, 0, kIntMax};

    // The crypto-coin's price in money, within the market's bounds; the market's own field gives the
    // default (a new game's start).
    static inline const Key<std::int32_t> kCryptoPrice{"prop_crypto_price", 100, 1, 10000};
};

}  // namespace game
