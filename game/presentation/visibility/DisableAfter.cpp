#include "game/presentation/visibility/DisableAfter.h"

#include "engine/core/GameObject.h"

namespace game {

void DisableAfter::DisableNow() {
    // A new countdown replaces the one running, so an object shown again is not hidden early by the
    // countdown of its previous showing.
    if (Interval* old = pending_.get()) old->StopTickAndDestroy();
    sa::Handle<sa::GameObject> self = gameObject().handle();
    pending_ = sa::Handle<Interval>(Interval::Start(
        [self](Interval& timer) {
            if (sa::GameObject* o = self.get(); o && !o->destroyed()) o->SetActive(false);
            timer.StopTickAndDestroy();
        },
        time));
}

void DisableAfter::OnEnable() {
    if (alwaysOnEnable) DisableNow();
}

void DisableAfter::Start() {
    if (onStart) DisableNow();
}

void DisableAfter::OnDestroy() {
    if (Interval* old = pending_.get()) old->StopTickAndDestroy();
}

}  // namespace game
