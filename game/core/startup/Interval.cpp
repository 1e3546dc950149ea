#include "game/core/startup/Interval.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace game {

Interval* Interval::Start(Tick onTick, float interval, sa::GameObject* parent) {
    sa::World* world = sa::World::Current();
    if (!world) throw std::logic_error("Interval.Start needs a running world");
    sa::GameObject* object = world->CreateObject("Interval", parent);
    auto* timer = object->AddComponent<Interval>();
    timer->onTick = std::move(onTick);
    timer->interval = interval;
    timer->counter = 0.f;
    timer->init = true;
    return timer;
}

void Interval::StartTick() {
    counter = 0.f;
    init = true;
}

void Interval::StopTickAndDestroy() {
    init = false;
    world().Destroy(&gameObject());
}

void Interval::Update(float dt) {
    if (!init) return;
    if (counter >= interval) {
        // Reset before the handler runs: a handler that throws must not make the timer fire on every
        // following frame.
        counter = 0.f;
        if (onTick) {
            // The handler may replace onTick or destroy this timer: call a copy.
            const Tick tick = onTick;
            try {
                tick(*this);
            } catch (...) {
                counter += dt;
                throw;
            }
        }
    }
    counter += dt;
}

}  // namespace game
