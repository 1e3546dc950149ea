/*
 * Moves an icon along a quadratic curve that ends at the target's current centre, then calls
 * onArrive. Start only attaches and configures the component; the first Update that finds both
 * points fixes the start and the duration, so speed and its limits can still be set before then.
 */
#include "game/presentation/effects/IconFlight.h"

#include <algorithm>

#include "engine/core/World.h"
#include "game/presentation/effects/ScreenPlacement.h"

namespace game {

IconFlight* IconFlight::Start(sa::GameObject& icon, sa::GameObject* target, float bend, Arrive onArrive) {
    auto* f = icon.AddComponent<IconFlight>();
    f->target = target ? target->handle() : sa::Handle<sa::GameObject>{};
    f->bend = bend;
    f->onArrive = std::move(onArrive);
    return f;
}

void IconFlight::Update(float dt) {
    if (arrived_) return;
    sa::GameObject* t = target.get();
    const auto goal = t && !t->destroyed() ? ScreenPlacement::CentreOf(*t) : std::nullopt;
    const auto at = ScreenPlacement::PivotOf(gameObject());
    if (!goal || !at) {
        Land();
        return;
    }
    if (!begun_) {
        begun_ = true;
        from_ = *at;
        const float scale = ScreenPlacement::ScaleOf(gameObject());
        // Dividing by the scale gives canvas units. With the default limits, a way of 1200 takes
        // 0.6 s, while 400 would take 0.2 s and is raised to 0.5.
        const float way = (*goal - from_).Length() / scale;
        duration_ = std::clamp(way / std::max(speed, 1.f), minDuration, maxDuration);
    }
    elapsed_ += dt;
    const float u = std::min(elapsed_ / duration_, 1.f);
    const float e = u * u * (3.f - 2.f * u);  // ease in and out
    const sa::Vec2 d = *goal - from_;
    // The control point sits beside the midpoint: 200 units off for a bend of 0.2 over 1000.
    const sa::Vec2 control = from_ + d * 0.5f + sa::Vec2{-d.y, d.x} * bend;
    const float a = 1.f - e;
    const sa::Vec2 p = from_ * (a * a) + control * (2.f * a * e) + *goal * (e * e);
    ScreenPlacement::Place(gameObject(), p);
    if (u >= 1.f) Land();
}

void IconFlight::Land() {
    arrived_ = true;
    // The local copy keeps the callable alive during the call, even if the component holding the
    // member goes.
    const Arrive arrive = onArrive;  // the handler destroys the icon
    if (arrive) arrive(gameObject());
}

}  // namespace game
