/*
 * Ages the particle each frame, moving it by speed times frame time and fading it evenly, until
 * its lifetime is over and its object is destroyed.
 */
#include "game/agency/bonus/BonusParticle.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace game {

void BonusParticle::Update(float dt) {
    age_ += dt;
    if (age_ >= lifetime) {
        world().Destroy(&gameObject());
        return;
    }
    if (auto* rect = gameObject().GetComponent<sa::RectTransform>()) {
        sa::Vec2 at = rect->anchoredPosition();
        at.x += direction * speed * dt;
        at.y += rise * dt;
        rect->SetAnchoredPosition(at);
    }
    // Halfway through, at 0.45 of 0.9 seconds, the alpha is 0.5.
    const float alpha = std::clamp(1.f - age_ / lifetime, 0.f, 1.f);
    for (auto* g : gameObject().GetComponentsInChildren<sa::Graphic>()) g->SetAlpha(alpha);
}

}  // namespace game
