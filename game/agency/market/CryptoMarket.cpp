/*
 * Keeps the coin price and settles trades at it. Load has to run first to bring the price within
 * its bounds and start the history; after that Move and Manipulate both go through SetPrice, which
 * clamps, stores and records in one place. Buy and Sell read the price and change the balances
 * through Player, and missions are reported only once a trade has gone through.
 */
#include "game/agency/market/CryptoMarket.h"

#include <algorithm>

#include "engine/util/Random.h"
#include "game/agency/AgencyKeys.h"
#include "game/core/economy/MoneyMiddleware.h"
#include "game/core/signals/MissionSignal.h"
#include "game/core/store/Player.h"

namespace game {

namespace {

// Money the balance can still take before the cap, counting gains not committed yet.
std::int64_t MoneyRoom() {
    std::int64_t pending = 0;
    if (auto* middleware = MoneyMiddleware::GetMoneyMiddleware()) pending = middleware->accumulated;
    // Worked out in 64 bits so the subtractions cannot wrap. A result of zero or less makes
    // CoinsPayable return 0, which stops the sale.
    return std::int64_t{Player::kMoneyCap} - Player::GetMoney() - pending;
}

}  // namespace

void CryptoMarket::Load() {
    const std::int32_t stored = Player::Get(AgencyKeys::kCryptoPrice.WithDefault(std::clamp(bitcoinPrice, min, max)));
    bitcoinPrice = std::clamp(stored, min, max);
    // The chart is not stored: each load starts it again from a single price.
    history.assign(1, bitcoinPrice);
}

bool CryptoMarket::Advance(float dt, sa::Random& random) {
    counter += dt;
    if (counter < updateInterval) return false;
    Move(random);
    // Reset to zero rather than reduced by the interval, so a long frame makes one move only: 25
    // seconds at an interval of 10 gives one step, not two.
    counter = 0.f;
    return true;
}

// Returns the step drawn, not the change applied: at price 1 with min 1, a draw of -3 leaves the
// price at 1, yet returns -3 and marks the move as down.
int CryptoMarket::Move(sa::Random& random) {
    const int d = kSteps[random.Choice(std::size(kSteps))];
    lastMoveDown = d < 0;
    SetPrice(std::int64_t{bitcoinPrice} + d);
    return d;
}

// Takes 64 bits so a caller's sum cannot overflow before it is clamped. With max 10000, a price of
// 9999 plus 3 is stored as 10000.
void CryptoMarket::SetPrice(std::int64_t price) {
    bitcoinPrice = static_cast<std::int32_t>(std::clamp<std::int64_t>(price, min, max));
    Player::Set(AgencyKeys::kCryptoPrice, bitcoinPrice);
    history.push_back(bitcoinPrice);
    while (history.size() > kHistoryLength) history.pop_front();
}

bool CryptoMarket::Buy(std::int32_t n, sa::Vec3 centre) {
    bool paid = false;
    // Multiplied in 64 bits and capped before narrowing, so a large order cannot wrap into a small
    // or negative cost.
    const auto cost = static_cast<std::int32_t>(
        std::min<std::int64_t>(std::int64_t{bitcoinPrice} * n, Player::kMoneyCap));
    // The flag is a local captured by reference and read straight afterwards, so this relies on
    // the transaction calling back before it returns.
    Player::Transaction(cost, [&paid] { paid = true; }, nullptr);
    if (!paid) return false;
    // A big purchase shows a handful of coins, not a thousand.
    Player::AddBitcoin(centre, n, true, n >= 1000);
    if (bitcoinPrice <= 10) MissionSignal::TryAndUnlockOne("buy_crypt_at_10");
    return true;
}

// Rounds down to whole coins that can be paid in full: 50 wanted at price 300 with room for 10000
// gives 10000 / 300 = 33. A price of zero or less returns early, as it would break the division.
std::int64_t CryptoMarket::CoinsPayable(std::int64_t wanted, std::int32_t price, std::int64_t room) {
    if (wanted <= 0 || room <= 0) return 0;
    if (price <= 0) return wanted;
    // One payment is a 32-bit amount: never more than the cap in one go.
    room = std::min<std::int64_t>(room, Player::kMoneyCap);
    return std::min(wanted, room / price);
}

std::int32_t CryptoMarket::Sell(std::int64_t n, sa::Vec3 centre) {
    const std::int32_t balance = Player::GetBitcoin();
    if (balance <= 0) return 0;
    const std::int64_t coins = CoinsPayable(std::min<std::int64_t>(n, balance), bitcoinPrice, MoneyRoom());
    if (coins <= 0) return 0;
    // The cast is in range because CoinsPayable keeps coins times price within the room, itself at
    // most kMoneyCap.
    Player::AddtMoney(static_cast<std::int32_t>(coins * bitcoinPrice), centre, true, true);
    Player::DecreaseBitcoin(static_cast<std::int32_t>(coins));
    SaleMissions();
    return static_cast<std::int32_t>(coins);
}

std::int32_t CryptoMarket::SellAll(sa::Vec3 centre) {
    return Sell(Player::GetBitcoin(), centre);
}

void CryptoMarket::SaleMissions() const {
    static constexpr struct {
        std::int32_t price;
        const char* id;
    } kSales[] = {{10, "sell_crypt_at_10"}, {100, "sell_crypt_at_100"}, {200, "sell_crypt_at_200"}};
    for (const auto& sale : kSales) {
        // The table must stay in ascending order for this early exit. A sale at 150 unlocks the
        // entries for 10 and 100 and stops at 200.
        if (bitcoinPrice < sale.price) break;
        MissionSignal::TryAndUnlockOne(sale.id);
    }
}

// Leaves the move counter alone, so a push does not delay the next random step.
bool CryptoMarket::Manipulate(std::int32_t amount) {
    bool paid = false;
    Player::TransactionPopularity(kPushPopularity, [&paid] { paid = true; }, nullptr);
    if (!paid) return false;
    lastMoveDown = amount < 0;
    // Stored at once: what the popularity paid for must survive a restart before the next move.
    SetPrice(std::int64_t{bitcoinPrice} + amount);
    return true;
}

}  // namespace game
