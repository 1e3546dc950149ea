/*
 * Ties a remove button to its part: a click removes both, and Update destroys the button once the
 * part is gone by any other way. Each frame it also sets visibility and clicking from the
 * builder's state.
 */
#include "game/rockets/RocketRemoveButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/presentation/buttons/PressButton.h"
#include "game/rockets/RocketBuilder.h"
#include "game/rockets/RocketComponent.h"
#include "game/rockets/SwitchDragAndDropFunctions.h"

namespace game {

void RocketRemoveButton::Start() {
    // Guards against adding a second listener. The listener holds a handle, so a click after this
    // button is gone does nothing.
    if (listening_) return;
    if (auto* button = gameObject().GetComponent<PressButton>()) {
        sa::Handle<RocketRemoveButton> self(this);
        button->onClick.AddListener([self] {
            if (RocketRemoveButton* b = self.get()) b->Remove();
        });
        listening_ = true;
    }
}

void RocketRemoveButton::Remove() {
    if (RocketComponent* part = rocketComponent.get())
        if (!part->gameObject().destroyed()) part->Remove();
    world().Destroy(&gameObject());
}

void RocketRemoveButton::Update(float) {
    const RocketComponent* part = rocketComponent.get();
    if (!part || part->gameObject().destroyed()) {
        world().Destroy(&gameObject());
        return;
    }
    const RocketBuilder* builder = RocketBuilder::GetRocketBuilder();
    const SwitchDragAndDropFunctions* functions = builder ? builder->switchDragAndDropFunctions.get() : nullptr;
    // With no builder or no switch object the button shows. In flight it can stay visible, but its
    // PressButton is disabled.
    const bool shown = !functions || functions->ENABLE_DRAG_AND_DROP_FUNCS;
    const bool flying = builder && builder->playMode;
    if (auto* image = gameObject().GetComponent<sa::Image>()) image->SetEnabled(shown);
    for (size_t i = 0; i < gameObject().childCount(); ++i) gameObject().child(i)->SetActive(shown);
    if (auto* button = gameObject().GetComponent<PressButton>()) button->enabled = shown && !flying;
}

}  // namespace game
