#pragma once
#include <string>
#include <string_view>

namespace game {

// Store keys of the discovery catalogue.
class CatalogueKeys {
  public:
    static constexpr const char* kStarList = "prop_star_list";
    static constexpr const char* kPlanets = "prop_planets";
    static constexpr const char* kRobotPlanets = "prop_robot_available_planets";
    static constexpr const char* kSelledPlanets = "prop_selled_planets";

    // Unsold discoveries of a type and class: "asteroid_class_2".
    static std::string ClassCount(std::string_view type, int classNumber);
    // Unsold discoveries of a type: "asteroid_count".
    static std::string TypeCount(std::string_view type);
    // Running count per type: "stats_total_star_sell_type_asteroid".
    static std::string SoldTotal(std::string_view type);
    // The featured planet of a class: "featured_planet0".
    static std::string FeaturedPlanet(int classNumber);
};

}  // namespace game
