/*
 * Pays the bubble's money through Player, passing on the given point.
 */
#include "game/presentation/effects/MoneyTouch.h"

#include "game/core/store/Player.h"

namespace game {

void MoneyTouch::Award(sa::Vec3 p) {
    Player::AddtMoney(money, p, true, true);
}

}  // namespace game
