/*
 * Places its object each frame on the tilted ellipse, then moves the angle on for the next frame.
 */
#include "game/presentation/visibility/SpinEllipse.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/presentation/visibility/Motion.h"

namespace game {

void SpinEllipse::Update(float dt) {
    constexpr float kRadians = 3.14159265358979f / 180.f;
    const float a = alpha * kRadians;
    const float t = tilt * kRadians;
    const float ca = std::cos(a), sa = std::sin(a), ct = std::cos(t), st = std::sin(t);
    transform().SetPosition({10.f * ca * ct - 5.f * sa * st, 10.f * ca * st + 5.f * sa * ct, 0.f});
    if (stillWhenCalm && Motion::Calm(world())) return;
    // At speed 8 this is 40 degrees a second, so a lap takes 9 seconds.
    alpha += speed * 5.f * dt;
}

}  // namespace game
