/*
 * Builds catalogue keys whose names depend on a type, class or record. The counts all derive from
 * kCount, so its default of 0 and its range are set in one place.
 */
#include "game/discoveries/CatalogueKeys.h"

namespace game {

Key<std::int32_t> CatalogueKeys::ClassCount(std::string_view type, int classNumber) {
    return kCount.Renamed(std::string(type) + "_class_" + std::to_string(classNumber));
}

Key<std::int32_t> CatalogueKeys::CountByName(std::string_view key) {
    return kCount.Renamed(std::string(key));
}

Key<std::int32_t> CatalogueKeys::TypeCount(std::string_view type) {
    return kCount.Renamed(std::string(type) + "_count");
}

Key<std::string> CatalogueKeys::FeaturedPlanet(int classNumber) {
    return Key<std::string>{"featured_planet" + std::to_string(classNumber), ""};
}

}  // namespace game
