/*
 * Reads the balance afresh on each frame, but only once a store exists.
 */
#include "game/core/stats/MoneyText.h"

#include "engine/util/NumberFormat.h"
#include "game/core/economy/PlayerEconomy.h"

namespace game {

void MoneyText::Update(float) {
    if (PlayerStore::HasStore()) Show(sa::NumberFormat::Grouped(PlayerEconomy::GetMoney()));
}

}  // namespace game
