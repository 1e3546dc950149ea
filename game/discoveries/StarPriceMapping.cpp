/*
 * Prices a count key such as "planet_class_2" and names the mission its sale signals, by searching
 * a list of entries in order. A constructed component makes itself the shared reference, and the
 * static lookup searches its list, or the built-in defaults when no component is found. Both
 * routes end in the same search, which throws for an unknown key.
 */
#include "game/discoveries/StarPriceMapping.h"

#include "engine/core/Error.h"
#include "game/core/store/ManagerLookup.h"

namespace game {

StarPriceMapping::StarPriceMapping() {
    reference = this;
}

StarPriceMapping::~StarPriceMapping() {
    // A later instance may have taken the reference over, so it is cleared only while it still
    // points here.
    if (reference == this) reference = nullptr;
}

StarPriceMapping* StarPriceMapping::GetStarPriceMapping() {
    if (reference) return reference;
    static sa::Handle<StarPriceMapping> remembered;
    return FindManager(remembered);
}

const std::vector<StarPriceMapping::PriceMap>& StarPriceMapping::DefaultPrices() {
    // Counted discoveries come by the hundred, so one sells for much less than a full record of its
    // type and class; galaxies are the rarest finds and sell highest.
    static const std::vector<PriceMap> list = {
        {"asteroid_class_0", 40, "sell_first_asteroid"}, {"asteroid_class_1", 25, "sell_first_asteroid"},
        {"asteroid_class_2", 15, "sell_first_asteroid"}, {"asteroid_class_3", 10, "sell_first_asteroid"},
        {"planet_class_0", 400, "sell_first_planet"},    {"planet_class_1", 250, "sell_first_planet"},
        {"planet_class_2", 150, "sell_first_planet"},    {"planet_class_3", 100, "sell_first_planet"},
        {"galaxy_class_0", 2000, "sell_first_galaxy"},   {"galaxy_class_1", 1200, "sell_first_galaxy"},
        {"galaxy_class_2", 800, "sell_first_galaxy"},    {"galaxy_class_3", 500, "sell_first_galaxy"},
    };
    return list;
}

const StarPriceMapping::PriceMap& StarPriceMapping::Find(const std::vector<PriceMap>& list,
                                                         std::string_view t) {
    for (const auto& entry : list) {
        if (entry.type == t) return entry;
    }
    // ClassSale::UnitPrice catches this and treats the key as one without a price.
    throw sa::Error("Price not found");
}

int StarPriceMapping::GetPriceByType(std::string_view t) const {
    return Find(prices, t).price;
}

const std::string& StarPriceMapping::GetMissionIdByType(std::string_view t) const {
    return Find(prices, t).missionId;
}

const StarPriceMapping::PriceMap& StarPriceMapping::Lookup(std::string_view t) {
    // The result points into the component's own list, so it must not be kept past a change to
    // that list or the component's end.
    if (const auto* mapping = GetStarPriceMapping()) return Find(mapping->prices, t);
    return Find(DefaultPrices(), t);
}

}  // namespace game
