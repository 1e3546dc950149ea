/*
 * Tints its sprite with `color` while `target` is visible and otherwise writes back the colour
 * recorded at start, overwriting changes made elsewhere on each update.
 */
#include "game/presentation/visibility/SetColorIfEnabled.h"

#include "engine/render/SpriteRenderer.h"
#include "game/presentation/visibility/SceneObjects.h"

namespace game {

void SetColorIfEnabled::Start() {
    if (auto* sprite = gameObject().GetComponent<sa::SpriteRenderer>()) original_ = sprite->color;
}

void SetColorIfEnabled::Update(float) {
    if (auto* sprite = gameObject().GetComponent<sa::SpriteRenderer>())
        sprite->color = SceneObjects::IsActive(target) ? color : original_;
}

}  // namespace game
