#include "game/core/startup/EventOnInterval.h"

#include "engine/core/World.h"

namespace game {

void EventOnInterval::Update(float dt) {
    if (!start) return;
    if (counter >= time) {
        // Disarm first: an action that throws must not make the event fire again on every frame.
        counter = 0.f;
        start = false;
        if (destroy) world().Destroy(this);
        evnt.Invoke();
    }
    counter += dt;
}

}  // namespace game
