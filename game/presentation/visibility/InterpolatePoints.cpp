/*
 * Moves its object toward `pointB` on each update and, on arrival, puts it back at a starting
 * position and raises an event. Start records the position that the reset returns to.
 */
#include "game/presentation/visibility/InterpolatePoints.h"

#include <cmath>

#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/presentation/visibility/Motion.h"

namespace game {

void InterpolatePoints::Start() {
    defaultPos = transform().position();
}

void InterpolatePoints::Update(float dt) {
    sa::GameObject* b = pointB.get();
    if (!b || b->destroyed()) return;
    if (stillWhenCalm && Motion::Calm(world())) return;
    float s = speed;
    // A zero constant would make the speed infinite (or NaN on a zero screen): no fix then.
    if (screenFix && screenFixConstant > 0.f) {
        const float w = float(sa::Screen::width());
        const float h = float(sa::Screen::height());
        // On a 1920 x 1080 screen the diagonal is about 2203, so a constant of 3 adds about 734.
        s += std::sqrt(w * w + h * h) / screenFixConstant;
    }
    const sa::Vec3 goal = b->transform().position();
    const sa::Vec3 from = transform().position();
    const sa::Vec3 now = useLerp ? Motion::Lerp(from, goal, s * dt) : Motion::MoveTowards(from, goal, s * dt);
    transform().SetPosition(now);
    if ((goal - now).Length() > kArrivalDistance) return;
    if (resetOnFinish) transform().SetPosition(defaultPos);
    // Runs after the default reset, so the custom position wins when both are set.
    if (useCustomBeginPos) transform().SetLocalPosition(customBeginPos);
    // With neither reset on, this fires on each update spent within the arrival distance.
    eventOnFinish.Invoke();
}

}  // namespace game
