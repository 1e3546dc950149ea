/*
 * Pays the bubble's experience through Player, passing on the given point.
 */
#include "game/presentation/effects/XPTouch.h"

#include "game/core/store/Player.h"

namespace game {

void XPTouch::Award(sa::Vec3 p) {
    Player::AddtXP(xp, p, true, true);
}

}  // namespace game
