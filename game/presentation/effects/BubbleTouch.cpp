/*
 * Turns a tap on a world object into a single reward. Start hooks Collect to the object's world
 * button, and Collect finds the screen point, lets the subclass pay out through Award and then
 * destroys the object.
 */
#include "game/presentation/effects/BubbleTouch.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/core/Handle.h"
#include "game/core/store/Player.h"
#include "game/presentation/buttons/WorldButton.h"

namespace game {

void BubbleTouch::Start() {
    auto* button = gameObject().GetComponent<WorldButton>();
    if (!button) button = gameObject().AddComponent<WorldButton>();
    // The listener keeps a handle instead of this, so a click after the bubble is gone does
    // nothing.
    sa::Handle<BubbleTouch> self(this);
    button->onClick.AddListener([self] {
        if (BubbleTouch* b = self.get()) b->Collect();
    });
}

void BubbleTouch::Collect() {
    // Two touches lifting in one frame must not pay twice.
    if (collected_ || gameObject().destroyed()) return;
    collected_ = true;
    sa::Vec3 p = transform().position();
    if (const sa::Camera* camera = sa::Camera::Main(world())) p = camera->WorldToScreen(p);
    p.z = 0.f;
    Award(p);
    Player::SIGNAL_PAUSE_UPGRADES_COUNTER = 0.f;
    world().Destroy(&gameObject());
}

}  // namespace game
