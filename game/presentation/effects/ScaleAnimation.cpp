/*
 * Moves the object's scale from one value to another, started by Play or on enabling. The play
 * flag gates Update; Begin raises it after the delay, and disabling the object lowers it.
 */
#include "game/presentation/effects/ScaleAnimation.h"

#include "engine/core/Transform.h"
#include "engine/util/MathUtil.h"

namespace game {

void ScaleAnimation::OnEnable() {
    if (playOnStart) Play();
}

void ScaleAnimation::Play() {
    if (startInvisible) transform().SetLocalScale({0.f, 0.f, 0.f});
    if (beginDelay <= 0.f) {
        transform().SetLocalScale(from);
        play = true;
        return;
    }
    // A routine is started only on an active object; otherwise a delayed Play does no more than
    // the optional hiding above.
    if (isActiveAndEnabled()) StartRoutine(Begin());
}

sa::Routine ScaleAnimation::Begin() {
    co_await sa::WaitSeconds{beginDelay};
    transform().SetLocalScale(from);
    play = true;
}

void ScaleAnimation::Update(float dt) {
    if (!play) return;
    transform().SetLocalScale(sa::MathUtil::MoveTowards(transform().localScale(), to, speed * dt));
}

}  // namespace game
