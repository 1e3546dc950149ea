/*
 * Copies two stored settings into the world on each Update, so a changed setting is picked up by
 * the next one.
 */
#include "game/presentation/settings/AccessibilitySetup.h"

#include "engine/core/World.h"
#include "game/core/CoreKeys.h"
#include "game/core/store/Player.h"
#include "game/presentation/PresentationKeys.h"

namespace game {

float AccessibilitySetup::StoredTextScale() {
    const std::int32_t percent = Player::Get(PresentationKeys::kInterfaceScale);
    // Tested from the top down: 120 fails 130 but passes 115 and gives 1.15.
    return percent >= 130 ? 1.3f : percent >= 115 ? 1.15f : 1.f;
}

void AccessibilitySetup::Update(float) {
    world().SetTextScale(StoredTextScale());
    world().SetReducedMotion(Player::IsUnlocked(CoreKeys::kReducedMotion));
}

}  // namespace game
