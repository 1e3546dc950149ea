/*
 * Scales a panel in when it is enabled. OnEnable sets a small scale and an enlarged target,
 * FixedUpdate moves towards that target and then swaps it for the real size, and OnDisable ends a
 * pending delay. Awake has to capture the real size first, since the other scales are derived from
 * it.
 */
#include "game/presentation/panels/DialogAnimation.h"

#include "engine/core/Transform.h"
#include "engine/util/MathUtil.h"
#include "game/core/CoreKeys.h"
#include "game/core/store/PlayerStore.h"

namespace game {

namespace {
sa::Vec3 Offset(sa::Vec3 v, float d) {
    return {v.x + d, v.y + d, v.z + d};
}
}  // namespace

void DialogAnimation::Awake() {
    realDefaultScale = transform().localScale();
}

void DialogAnimation::OnEnable() {
    if (PlayerStore::HasStore() && PlayerStore::IsUnlocked(CoreKeys::kReducedMotion)) {
        // Calm motion: the panel is simply there, at its size.
        defaultScale = realDefaultScale;
        transform().SetLocalScale(realDefaultScale);
        start = false;
        return;
    }
    // With a real scale of 1 the default offsets give a target of 1.1 and a start of 0.9, as
    // initialOffset is taken off the enlarged target.
    defaultScale = Offset(realDefaultScale, mOffset);
    initialScale = Offset(defaultScale, -initialOffset);
    transform().SetLocalScale(initialScale);
    start = false;
    if (delay > 0.f)
        wait_ = StartRoutine(StartLater());
    else
        start = true;
}

sa::Routine DialogAnimation::StartLater() {
    co_await sa::WaitSeconds{delay};
    wait_ = 0;
    start = true;
}

void DialogAnimation::FixedUpdate(float dt) {
    if (!start) return;
    const sa::Vec3 now = sa::MathUtil::MoveTowards(transform().localScale(), defaultScale, speed * dt);
    transform().SetLocalScale(now);
    const sa::Vec3 d = now - defaultScale;
    // Reaching the enlarged target turns the panel back towards its real size; once it has settled
    // there, this assignment changes nothing.
    if (d.x * d.x + d.y * d.y + d.z * d.z < kSettledSquared) defaultScale = realDefaultScale;
}

void DialogAnimation::OnDisable() {
    transform().SetLocalScale(defaultScale);
    if (wait_ != 0) StopRoutine(wait_);
    wait_ = 0;
    start = false;
}

}  // namespace game
