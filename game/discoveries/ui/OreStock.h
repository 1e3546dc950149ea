#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace game {

// The mined ores waiting to be sold: the ore types known from the ore cache and their stock.
class OreStock {
  public:
    // Distinct ore ids of "prop_ores_cache", in the order first cached.
    static std::vector<std::string> CachedOreIds();
    // Ores in stock over every cached type.
    static std::int64_t Count();
    // What selling every cached type would pay.
    static std::int64_t Value();
    // Sells the stock of every cached type that has any.
    static void SellAll();
};

}  // namespace game
