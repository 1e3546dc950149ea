/*
 * Update adds degreesPerSecond times the frame time to the local Z angle.
 */
#include "game/rockets/minigames/AsteroidSpin.h"

#include "engine/core/Transform.h"

namespace game {

void AsteroidSpin::Update(float dt) {
    transform().SetLocalEulerZ(transform().localEulerZ() + degreesPerSecond * dt);
}

}  // namespace game
