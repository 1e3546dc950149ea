#pragma once
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "game/core/store/Key.h"

namespace game {

// Stored values of the discovery catalogue, the sales and the table counts per kind.
class CatalogueKeys {
    static constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();

  public:
    // String arrays (empty when absent).
    static constexpr const char* kStarList = "prop_star_list";
    static constexpr const char* kRobotPlanets = "prop_robot_available_planets";
    static constexpr const char* kSelledPlanets = "prop_selled_planets";
    static constexpr const char* kOresCache = "prop_ores_cache";

    // The featured key ("featured_planet" + class) of the planet a robot expedition last reached; the
    // explorer tables work only once it exists.
    static inline const Key<std::string> kCurrentFeaturedPlanet{"prop_current_featured_planet", ""};

    // Full records ever stored.
    static inline const Key<std::int32_t> kPlanets{"prop_planets", 0};

    // Unsold discoveries of a type and class: "asteroid_class_2". A count below zero means nothing.
    static Key<std::int32_t> ClassCount(std::string_view type, int classNumber);
    // The same count named in full, as a sell button in the scene names it.
    static Key<std::int32_t> CountByName(std::string_view key);
    // Unsold discoveries of a type: "asteroid_count".
    static Key<std::int32_t> TypeCount(std::string_view type);
    // Running count per type, raised with wrap-around: "stats_total_star_sell_type_asteroid".
    static inline const KeyFamily<std::int32_t> kSoldTotal{"stats_total_star_sell_type_", "", 0};
    static Key<std::int32_t> SoldTotal(std::string_view type) { return kSoldTotal.For(type); }
    // The featured planet of a class, a light record's JSON text: "featured_planet0".
    static Key<std::string> FeaturedPlanet(int classNumber);
    // A full record's JSON text, stored under the record's name.
    static Key<std::string> Record(std::string_view name) { return Key<std::string>{std::string(name), ""}; }
    // Ores in stock: "count_" + ore id.
    static inline const KeyFamily<std::int32_t> kOreStock{"count_", "", 0, 0, kIntMax};
    // Tables owned of a kind: "prop_table_count_" + type.
    static inline const KeyFamily<std::int32_t> kTableCountForType{"prop_table_count_", "", 1};

  private:
    static inline const Key<std::int32_t> kCount{"", 0, 0, kIntMax};
};

}  // namespace game
