/*
 * Toggles the group on a frame-time counter that restarts from zero, dropping any overshoot; an
 * interval of 0 refreshes on each later update.
 */
#include "game/presentation/visibility/LayoutRefresher.h"

namespace game {

void LayoutRefresher::Update(float dt) {
    counter_ += dt;
    if (counter_ < (begun_ ? interval : initialTimeout)) return;
    begun_ = true;
    counter_ = 0.f;
    if (sa::LayoutGroup* g = layoutGroup.get()) {
        g->SetEnabled(false);
        g->SetEnabled(true);
    }
}

}  // namespace game
