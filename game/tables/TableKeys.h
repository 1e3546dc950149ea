#pragma once
#include <cstdint>
#include <limits>
#include <string>

#include "engine/util/Vec3.h"
#include "game/agency/services/ServiceKeys.h"
#include "game/core/store/Key.h"

namespace game {

// Stored values of the work tables, most of them named after the table's id.
class TableKeys {
    static constexpr float kFloatMax = std::numeric_limits<float>::max();

  public:
    // The table's data document as JSON text: table id + "_data". Empty when absent.
    static inline const KeyFamily<std::string> kData{"", "_data", ""};
    // Where the table stands: table id + "_position".
    static inline const KeyFamily<sa::Vec3> kPosition{"", "_position", sa::Vec3{}};
    // The saved cycle counter in seconds: table id + "_counter_1".
    static inline const KeyFamily<float> kCounter{"", "_counter_1", 0.f, 0.f, kFloatMax};
    // An upgrade's level: "upgrade_value_upgrade_" + title + "_" + table id; -1111 marks it missing.
    static constexpr std::int32_t kMissingLevel = -1111;
    static inline const KeyFamily<std::int32_t> kUpgradeLevel{"upgrade_value_", "", kMissingLevel};

    // The single tables' records.
    static inline const KeyFamily<std::int32_t> kTableQI{"prop_table_qi_", "", 1};
    static inline const Key<std::int32_t> kTableCount{"prop_table_count", 1};
    // Whole seconds of a single table's running cycle: table id + "_sec".
    static inline const KeyFamily<std::int32_t> kSingleSeconds{"", "_sec", 0};

    // Tables bought and their ids.
    static inline const Key<std::int32_t> kTotalTables{"stats_total_tables", 0};
    static constexpr const char* kTableList = "prop_table_list";  // string array

    // Discoveries counted by the finder tables (statistics receivers): the name each finder kind
    // registers, and the typed key the statistics panel reads.
    static constexpr const char* kTotalStars = "stats_total_stars";
    static constexpr const char* kTotalAsteroids = "stats_total_asteroids";
    static constexpr const char* kTotalPlanets = "stats_total_planets";
    static constexpr const char* kTotalGalaxies = "stats_total_galaxies";
    static inline const Key<std::int32_t> kStarsFound{kTotalStars, 0};
    static inline const Key<std::int32_t> kAsteroidsFound{kTotalAsteroids, 0};
    static inline const Key<std::int32_t> kPlanetsFound{kTotalPlanets, 0};
    static inline const Key<std::int32_t> kGalaxiesFound{kTotalGalaxies, 0};

    // Coins mined by tables (a statistic).
    static inline const Key<std::int32_t> kMinedCryptocurrency{"prop_mined_cryptocurrency", 0};
    // Meteors defended since the meteor-defence service last paid out (the service owns it and resets it).
    static inline const Key<std::int32_t>& kMeteorDefenses = ServiceKeys::kMeteorDefenses;
    // Every meteor ever defended: the defence missions read this, which nothing resets.
    static inline const Key<std::int32_t> kMeteorDefensesTotal{"prop_meterodefense_defenses_total", 0};
    // An explorer table's target planet, a light record's JSON text: "table_" + table id +
    // "_starEntityId". Text that is no record (the default) means no target.
    static inline const KeyFamily<std::string> kExplorerTarget{"table_", "_starEntityId", "{err"};
    // Ores mined by the explorer tables (a statistic).
    static inline const Key<std::int32_t> kOresCollected{"stats_total_ores_collected", 0};

    // The meteor-defence service is owned (an unlock flag).
    static constexpr const char* kMeteorDefenseService = ServiceKeys::kMeteorDefenseService;
};

}  // namespace game
