#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>

#include "engine/util/Vec3.h"

namespace sa {
class Random;
}

namespace game {

// The crypto-coin market's rules: a price that wanders by a small random step every few seconds of
// play between its bounds, purchases and sales at that price, and a push of the price paid in
// popularity. The balances and the store are the Player's; the market keeps only its price.
class CryptoMarket {
  public:
    static constexpr int kSteps[6] = {1, -1, 2, -2, 3, -3};
    static constexpr std::int32_t kPushPopularity = 2000;
    // How many prices the chart remembers (one a move, and one for each push): the last hour of play.
    static constexpr std::size_t kHistoryLength = 360;

    std::int32_t bitcoinPrice = 0;
    float updateInterval = 10.f;
    std::int32_t min = 1;
    std::int32_t max = 10000;
    float counter = 0.f;
    // Whether the price last went down: the labels show red then, green otherwise.
    bool lastMoveDown = false;
    // Prices, oldest first; the last is the current one.
    std::deque<std::int32_t> history;

    // The stored price, or the present one (the scene's start) when none is stored; kept in bounds
    // so a first purchase never happens at price 0.
    void Load();
    // Counts play time; true when a move was made.
    bool Advance(float dt, sa::Random& random);
    // One random step, stored at once. Returns the step.
    int Move(sa::Random& random);

    // Buys n coins at the price; false when the money was refused.
    bool Buy(std::int32_t n, sa::Vec3 centre);
    // Sells up to n coins (all of them at most); returns how many left the balance. The money paid is
    // bounded by what the money balance can still take, so no coin goes for nothing.
    std::int32_t Sell(std::int64_t n, sa::Vec3 centre);
    std::int32_t SellOne(sa::Vec3 centre) { return Sell(1, centre); }
    std::int32_t SellAll(sa::Vec3 centre);
    // Pushes the price by amount for popularity; the new price is stored at once. False when refused.
    bool Manipulate(std::int32_t amount);

    // The most coins a sale at this price may pay for with this much room left in the money balance.
    static std::int64_t CoinsPayable(std::int64_t wanted, std::int32_t price, std::int64_t room);

  private:
    void SetPrice(std::int64_t price);
    void SaleMissions() const;
};

}  // namespace game
