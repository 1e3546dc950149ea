/*
 * Once Play has set init, shrinks the object's scale toward zero each frame and fires
 * eventOnFinish when its length is within checkDistance.
 */
#include "game/presentation/effects/ShrinkAnimation.h"

#include "engine/core/Transform.h"
#include "engine/util/MathUtil.h"

namespace game {

void ShrinkAnimation::Update(float dt) {
    if (!init) return;
    const sa::Vec3 next = sa::MathUtil::MoveTowards(transform().localScale(), {0.f, 0.f, 0.f}, speed * dt);
    transform().SetLocalScale(next);
    if (next.Length() > checkDistance) return;
    // Cleared before the event, so a listener may call Play again and have it stick.
    init = false;
    eventOnFinish.Invoke();
}

}  // namespace game
