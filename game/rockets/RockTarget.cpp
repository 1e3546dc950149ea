#include "game/rockets/RockTarget.h"

#include "game/rockets/RocketBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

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

void RockTarget::SetTexture(const std::string& spriteName) {
    if (auto* renderer = gameObject().GetComponent<sa::SpriteRenderer>()) renderer->SetSprite(spriteName);
}

void RockTarget::SetTextureToSelectedPlanet() {
    if (!sprite.empty()) SetTexture(sprite);
}

}  // namespace game
