/*
 * Pays the bubble's popularity through Player, passing on the given point.
 */
#include "game/presentation/effects/PopTouch.h"

#include "game/core/store/Player.h"

namespace game {

void PopTouch::Award(sa::Vec3 p) {
    Player::AddtPopularity(pop, p, true, true, true);
}

}  // namespace game
