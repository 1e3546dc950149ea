#include "game/discoveries/CatalogueKeys.h"

namespace game {

std::string CatalogueKeys::ClassCount(std::string_view type, int classNumber) {
    return std::string(type) + "_class_" + std::to_string(classNumber);
}

std::string CatalogueKeys::TypeCount(std::string_view type) {
    return std::string(type) + "_count";
}

std::string CatalogueKeys::SoldTotal(std::string_view type) {
    return "stats_total_star_sell_type_" + std::string(type);
}

std::string CatalogueKeys::FeaturedPlanet(int classNumber) {
    return "featured_planet" + std::to_string(classNumber);
}

}  // namespace game
