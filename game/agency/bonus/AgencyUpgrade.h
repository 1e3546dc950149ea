#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace game {

// One of the agency's one-time upgrades: the flag it unlocks for the rest of the game to read, its price
// and the level it needs. Bought once, it stays.
struct AgencyUpgrade {
    static constexpr const char* kFirstUpgradeItem = "first_geral_upgrade";

    std::string itemCode;
    std::int32_t price = 500;
    std::int32_t requiredLevel = 1;
    bool format = false;  // the price's digits grouped

    bool Owned() const;
    // Not owned yet, paid for and at the level.
    bool GetCanBuy() const;
    // "Enabled" once owned, the level still needed, else the price.
    std::string PriceLabel() const;
    // Buys it when it can be bought (nothing otherwise, without a message); runs `onBought` after the
    // flag is set. False when nothing was bought.
    bool Buy(const std::function<void()>& onBought) const;
};

}  // namespace game
