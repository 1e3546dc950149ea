/*
 * Handles taps on world objects and the lock over them. Start registers the button and, if there
 * is a pressed sprite, adds a listener to the button's own click that shows it; Update counts the
 * time and puts the normal sprite back.
 */
#include "game/presentation/buttons/WorldButton.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/presentation/buttons/WorldButtonInput.h"

namespace game {

std::vector<WorldButton*> WorldButton::Buttons() {
    std::erase_if(buttons_, [](const sa::Handle<WorldButton>& b) { return !b; });
    std::vector<WorldButton*> out;
    for (const auto& b : buttons_) out.push_back(b.get());
    return out;
}

// Buttons on hidden objects keep their state, and a listed button that is already off is not
// switched on.
void WorldButton::DisableAllExcept(const std::vector<WorldButton*>& worldButtons) {
    for (WorldButton* b : Buttons()) {
        if (!b->gameObject().activeInHierarchy()) continue;
        if (std::find(worldButtons.begin(), worldButtons.end(), b) == worldButtons.end())
            b->interactable = false;
    }
}

void WorldButton::EnableAll() {
    for (WorldButton* b : Buttons()) b->interactable = true;
}

bool WorldButton::TapAllowed(const sa::GameObject& object) {
    const auto* b = object.GetComponent<WorldButton>();
    if (!b) return true;
    if (!b->interactable || !b->isActiveAndEnabled()) return false;
    return !(b->supressOnCameraDragging && WorldButtonInput::CameraDragging());
}

void WorldButton::Start() {
    if (auto* r = gameObject().GetComponent<sa::SpriteRenderer>()) defaultSprite = r->sprite();
    if (!onPressedSprite.empty()) {
        // The listener holds a handle, not `this`, so it does nothing if it runs after the button
        // is gone.
        sa::Handle<WorldButton> self(this);
        onClick.AddListener([self] {
            WorldButton* b = self.get();
            if (!b) return;
            if (auto* r = b->gameObject().GetComponent<sa::SpriteRenderer>())
                r->SetSprite(b->onPressedSprite);
            b->resetSprite = true;
        });
    }
    buttons_.emplace_back(this);
}

void WorldButton::OnDestroy() {
    std::erase_if(buttons_, [this](const sa::Handle<WorldButton>& b) { return !b || b.get() == this; });
}

void WorldButton::OnWorldClick() {
    if (!interactable || !isActiveAndEnabled()) return;
    if (supressOnCameraDragging && WorldButtonInput::CameraDragging()) return;
    // Stored before the invoke so that the click's listeners can read where the tap landed.
    WorldButtonInput::lastWorldClickButton = WorldButtonInput::TapPoint(world());
    onClick.Invoke();
}

void WorldButton::Update(float dt) {
    if (!resetSprite) return;
    // Checked before the step is added. Counting from 0 with steps of 0.125, the count is 0.25
    // after the second update, so the third restores the sprite. Another tap in the meantime does
    // not restart the count.
    if (count >= kPressedSeconds) {
        if (auto* r = gameObject().GetComponent<sa::SpriteRenderer>()) r->SetSprite(defaultSprite);
        resetSprite = false;
        count = 0.f;
    }
    count += dt;
}

}  // namespace game
