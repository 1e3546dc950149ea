/*
 * Prices one upgrade level and carries out its purchase. Buy takes the upgrade from the table,
 * checks that it can be sold, fixes the cost and hands it to the player's transaction. The success
 * callback then works out the raised upgrade, gives it to the table and saves.
 */
#include "game/tables/framework/TableUpgradePurchase.h"

#include <algorithm>
#include <string>

#include "engine/core/Handle.h"
#include "engine/util/FloatMath.h"
#include "game/core/store/Player.h"
#include "game/tables/framework/TableBehaviour.h"

namespace game {

std::int32_t TableUpgradePurchase::Cost(const TableUpgrade& upgrade) {
    // Doubling in 64 bits keeps the product exact before it is limited: 1,500,000,000 gives
    // 3,000,000,000, which is cut to 2,147,483,647.
    std::int32_t cost = sa::FloatMath::SaturateToInt32(2 * static_cast<std::int64_t>(upgrade.newPrice));
    if (Player::IsUnlocked(kDiscountItem)) {
        // A last price of 75 doubles to 150; 5 % of that is 7.5, cut to 7, so the cost is 143.
        const float off = static_cast<float>(cost) * 0.05f;
        cost -= sa::FloatMath::TruncToIntClamped(off);
    }
    return cost;
}

TableUpgrade TableUpgradePurchase::Bought(TableUpgrade upgrade, std::int32_t cost) {
    const std::int64_t next = static_cast<std::int64_t>(upgrade.value) + upgrade.portion;
    // A level of 4 with a portion of 3 and a maximum of 5 ends at 5. The inner max keeps the upper
    // bound from falling below the lower one, which std::clamp does not allow.
    upgrade.value = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(next, upgrade.min, std::max(upgrade.min, upgrade.max)));
    upgrade.exponent += upgrade.exponentPortion;
    // The discounted cost becomes the base of the next price, so a discount carries over into
    // later levels.
    upgrade.newPrice = cost;
    return upgrade;
}

bool TableUpgradePurchase::Buy(TableBehaviour& table, std::string_view title, std::function<void()> onBought,
                               std::function<void()> onFailed) {
    const TableUpgrade upgrade = table.GetUpgrade(title);
    if (!CanBuy(upgrade)) return false;
    const std::int32_t cost = Cost(upgrade);
    // The callback holds a handle and checks it again, because the table may be gone by the time
    // it runs.
    sa::Handle<TableBehaviour> target(&table);
    Player::Transaction(
        cost,
        [target, upgrade, cost, onBought] {
            TableBehaviour* t = target.get();
            if (!t) return;
            t->UpdateUpgrade(Bought(upgrade, cost).GetTextJSON());
            t->AutoSaveData();
            if (onBought) onBought();
        },
        [onFailed] {
            if (onFailed) onFailed();
        });
    // True means the purchase was handed over, not that it was paid; the outcome arrives through
    // the callbacks.
    return true;
}

}  // namespace game
