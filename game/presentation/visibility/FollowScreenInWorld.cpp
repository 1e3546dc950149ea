/*
 * Projects the target's world position through the main camera and moves this transform to the
 * resulting pixel, at once or by easing. Without a live target or a camera it stays put.
 */
#include "game/presentation/visibility/FollowScreenInWorld.h"

#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/presentation/visibility/Motion.h"

namespace game {

void FollowScreenInWorld::CallUpdate() {
    Step(world().deltaTime());
}

void FollowScreenInWorld::Update(float dt) {
    Step(dt);
}

void FollowScreenInWorld::Step(float dt) {
    sa::GameObject* t = target.get();
    if (!t || t->destroyed()) return;
    const sa::Camera* camera = sa::Camera::Main(world());
    if (!camera) return;
    sa::Vec3 p = camera->WorldToScreen(t->transform().position() + offset);
    if (limitScreen) p = Motion::ClampToScreen(p, float(sa::Screen::width()), float(sa::Screen::height()));
    if (immediate) {
        transform().SetPosition(p);
        return;
    }
    // Covers 8 * dt of the remaining way: 16% for a 0.02 s frame, all of it from 0.125 s up.
    sa::Vec3 next = Motion::Lerp(transform().position(), {p.x, p.y, 0.f}, 8.f * dt);
    next.z = 0.f;
    transform().SetPosition(next);
}

}  // namespace game
