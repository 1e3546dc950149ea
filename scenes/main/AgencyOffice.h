#pragma once

namespace sa {
class World;
}

namespace scenes {

// The agency office on the map (object "AgencyMap/AgencyOffice") and the shop of the agency's
// one-time upgrades it opens (root "AgencyOfficeUi": "SafeArea/Upgrades/Window/Offers/<item code>/Buy",
// "SafeArea/NewUpgrade"); the shop's "Statistics" button opens the agency's statistics (StatisticsPanel.h).
void BuildAgencyOffice(sa::World& world);

struct AgencyUpgradeOffer {
    const char* itemCode;  // the flag the rest of the game reads
    const char* name;      // in English
    const char* about;
    const char* icon;
    int price;
    int level;
};

// In the shop's order: cheap and early first.
inline constexpr AgencyUpgradeOffer kAgencyUpgradeOffers[] = {
    {"Upgrade5Off", "Upgrades 5% off", "Every table upgrade costs 5% less", "upg_five_off", 20000, 3},
    {"NegativeFunds", "Negative funds", "Buy even when the balance is short; a debt pays interest every day",
     "upg_negative_funds", 50000, 4},
    {"AsteroidMinigameRevenue", "Asteroid bounty", "Each asteroid hit in the minigame pays double",
     "table_fx_asteroid", 60000, 5},
    {"GreaterValuation", "Higher valuation", "Discoveries and ores sell for more", "sell_open", 100000, 6},
    {"GreaterXP", "Double experience", "Every experience point earned counts twice", "icon_xp", 150000, 7},
    {"GreaterInternetRevenue", "Faster internet", "The internet service earns 30 more a day for each satellite",
     "upg_internet", 200000, 9},
    {"GreaterDefenseRevenue", "Stronger defence", "The meteor defence earns 200 more a day for each defence",
     "table_icon_defense", 250000, 10},
};

}  // namespace scenes
