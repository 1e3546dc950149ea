/*
 * Shows the selected planet's picture at a fixed world size and passes contacts to the builder as
 * a reached planet. Update asks for the selection each frame, so a new pick appears without any
 * event.
 */
#include "game/rockets/RockTarget.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/discoveries/IFeaturedPlanetList.h"
#include "game/rockets/RocketBuilder.h"

namespace game {

void RockTarget::OnCollisionEnter2D(const sa::Collision2D& collision) {
    RocketBuilder::TouchedBy(collision, RocketBuilder::Reached::Planet);
}

void RockTarget::OnTriggerEnter2D(const sa::Collision2D& collision) {
    RocketBuilder::TouchedBy(collision, RocketBuilder::Reached::Planet);
}

void RockTarget::Start() {
    if (setFeaturedOnStart) SetTextureToSelectedPlanet();
}

void RockTarget::Update(float) {
    SetTextureToSelectedPlanet();
}

void RockTarget::SetTexture(const std::string& spriteName) {
    // Makes the call each frame cheap. shown_ is set only once a renderer was found, so until then
    // each call tries again.
    if (spriteName == shown_) return;
    auto* renderer = gameObject().GetComponent<sa::SpriteRenderer>();
    if (!renderer) return;
    renderer->SetSprite(spriteName);
    shown_ = spriteName;
    if (const auto& picture = renderer->sprite(); picture && picture->worldSize().x > 0.f) {
        // Scales to the wanted width: size 6 with a picture 3 units wide gives 2.
        const float scale = size / picture->worldSize().x;
        transform().SetLocalScale({scale, scale, 1.f});
    }
}

void RockTarget::SetTextureToSelectedPlanet() {
    auto* list = world().services().Get<IFeaturedPlanetList>();
    const auto picked = list ? list->Selected() : std::nullopt;
    if (picked)
        SetTexture(picked->planet.GetSpriteName());
    else if (!sprite.empty())
        SetTexture(sprite);
}

}  // namespace game
