/*
 * Fills two of the PanelHooks entries with functions that look up the component on the given
 * object at each call. Calling Connect again just replaces them.
 */
#include "game/presentation/panels/PanelLinks.h"

#include "engine/core/GameObject.h"
#include "game/presentation/buttons/PressButton.h"
#include "game/presentation/effects/ShrinkAnimation.h"
#include "game/presentation/panels/PanelHooks.h"

namespace game {

void PanelLinks::Connect() {
    PanelHooks::pressButtonClick = [](sa::GameObject& o) -> sa::Action<>* {
        auto* button = o.GetComponent<PressButton>();
        return button ? &button->onClick : nullptr;
    };
    PanelHooks::playShrink = [](sa::GameObject& o, std::function<void()> onFinish) {
        auto* shrink = o.GetComponent<ShrinkAnimation>();
        if (!shrink) return false;
        // Cleared before adding, or finish actions from earlier calls would run again after this
        // play.
        shrink->eventOnFinish.RemoveAllListeners();
        shrink->eventOnFinish.AddListener(std::move(onFinish));
        shrink->Play();
        return true;
    };
}

}  // namespace game
