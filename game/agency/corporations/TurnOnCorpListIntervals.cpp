/*
 * Activates the dialog object when the component starts and deactivates it half a second later
 * from a timer that ends itself on its first tick.
 */
#include "game/agency/corporations/TurnOnCorpListIntervals.h"

#include "engine/core/GameObject.h"
#include "game/core/startup/Interval.h"

namespace game {

void TurnOnCorpListIntervals::Start() {
    sa::GameObject* dialog = corpDialog.get();
    if (!dialog) return;
    dialog->SetActive(true);
    // The callback captures this handle by value instead of the component, so it does not need the
    // component to be alive.
    sa::Handle<sa::GameObject> shown = corpDialog;
    Interval::Start(
        [shown](Interval& timer) {
            if (sa::GameObject* d = shown.get()) d->SetActive(false);
            timer.StopTickAndDestroy();
        },
        kShownSeconds);
}

}  // namespace game
