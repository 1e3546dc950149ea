/*
 * Eases an interface object to a random point around its starting pivot, waits there, then removes
 * this component and fires eventOnFinish. Start picks the point once; Update works in screen
 * pixels through ScreenPlacement.
 */
#include "game/presentation/effects/RandomCircleThen.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/util/MathUtil.h"
#include "engine/util/Random.h"
#include "game/presentation/effects/ScreenPlacement.h"

namespace game {

void RandomCircleThen::Start() {
    const sa::Vec2 from = ScreenPlacement::PivotOf(gameObject()).value_or(sa::Vec2{});
    const sa::Vec2 scatter =
        sa::Random::Default().InsideUnitCircle() * (kRadius * ScreenPlacement::ScaleOf(gameObject()));
    pos = {from.x + scatter.x, from.y + scatter.y, 0.f};
}

void RandomCircleThen::Update(float dt) {
    const auto at = ScreenPlacement::PivotOf(gameObject());
    if (!at) return;
    const sa::Vec2 goal{pos.x, pos.y};
    // Each frame covers a share of what is left: at 60 frames a second 12/60 = 0.2, so 100 pixels
    // shrink below kReached in 31 frames. The clamp keeps a frame longer than 1/12 s from
    // overshooting.
    const sa::Vec2 next = sa::MathUtil::Lerp(*at, goal, sa::MathUtil::Clamp01(kPull * dt));
    ScreenPlacement::Place(gameObject(), next);
    if (!count && (goal - next).Length() < kReached) count = true;
    if (!count) return;
    counter += dt;
    if (counter < kRest) return;
    world().Destroy(this);
    eventOnFinish.Invoke();
}

}  // namespace game
