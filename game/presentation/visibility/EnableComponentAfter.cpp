/*
 * Runs a one-shot countdown on frame time.
 */
#include "game/presentation/visibility/EnableComponentAfter.h"

#include "engine/core/World.h"

namespace game {

void EnableComponentAfter::Update(float dt) {
    if (fired_) return;
    // Tested before this frame's time is added: an interval of 0 fires on the first update.
    if (count >= interval) {
        fired_ = true;
        if (sa::Component* c = component.get()) c->SetEnabled(true);
        world().Destroy(this);
        return;
    }
    count += dt;
}

}  // namespace game
