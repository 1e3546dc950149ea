/*
 * Labels a lock with its level once, then compares the player's level every frame until the object
 * is destroyed, which also ends the polling.
 */
#include "game/presentation/visibility/DisableIfLevel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/core/store/Player.h"

namespace game {

void DisableIfLevel::Start() {
    if (sa::Label* l = label.get()) l->SetText("Level " + std::to_string(level));
}

void DisableIfLevel::Update(float) {
    if (Player::GetLevelFromMiddleware() >= level) world().Destroy(&gameObject());
}

}  // namespace game
