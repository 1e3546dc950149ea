#include "game/presentation/panels/Opt_CompDisableOnStart.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/core/startup/Interval.h"

namespace game {

void Opt_CompDisableOnStart::Start() {
    // A timer of its own: the switch-off still happens if this object is hidden meanwhile.
    auto listed = components;
    const bool remove = destroy;
    Interval::Start(
        [listed, remove](Interval& timer) {
            for (const auto& h : listed) {
                sa::Component* c = h.get();
                if (!c) continue;
                if (remove)
                    c->world().Destroy(c);
                else
                    c->SetEnabled(false);
            }
            timer.StopTickAndDestroy();
        },
        delay);
}

}  // namespace game
