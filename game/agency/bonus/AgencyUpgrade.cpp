/*
 * Answers whether an upgrade is owned, affordable and how its button reads, and carries out the
 * purchase through Player. Ownership is just the unlocked flag stored under itemCode, so Buy has
 * to set that flag before anything else looks at the upgrade.
 */
#include "game/agency/bonus/AgencyUpgrade.h"

#include "game/agency/bonus/BonusKeys.h"
#include "game/core/signals/MissionSignal.h"
#include "game/core/store/Player.h"
#include "game/core/translation/Translation.h"

namespace game {

bool AgencyUpgrade::Owned() const {
    return !itemCode.empty() && Player::IsUnlocked(itemCode);
}

bool AgencyUpgrade::GetCanBuy() const {
    if (itemCode.empty() || Owned()) return false;
    return Player::GetMoney() >= price && Player::GetLevel() >= requiredLevel;
}

std::string AgencyUpgrade::PriceLabel() const {
    if (Owned()) return Translation::Translate("Enabled");
    if (Player::GetLevelFromMiddleware() < requiredLevel)
        return Translation::Translate("Lvl.") + " " + std::to_string(requiredLevel);
    const std::string digits = std::to_string(price);
    return format ? Player::FormatStringNumbers(digits) : digits;
}

bool AgencyUpgrade::Buy(const std::function<void()>& onBought) const {
    if (!GetCanBuy()) return false;
    // The callback writes to `bought` and reads `onBought` by reference, so it must run before
    // this call returns. If the transaction never calls it, the result stays false.
    bool bought = false;
    const std::string code = itemCode;
    Player::Transaction(price,
                        [&bought, code, &onBought] {
                            bought = true;
                            Player::UnlockItem(code);
                            if (onBought) onBought();
                            MissionSignal::TryAndUnlockOne(kFirstUpgradeItem);
                            Player::Increase(BonusKeys::kTotalAgencyUpgrades, 1);
                        },
                        {});
    return bought;
}

}  // namespace game
