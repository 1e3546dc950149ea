/*
 * Recolours the object's sprite with a random entry of colors on a timer that Update counts. An
 * empty list or a missing sprite leaves the colour as it is.
 */
#include "game/presentation/effects/RandomSpriteColor.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/util/Random.h"

namespace game {

void RandomSpriteColor::Start() {
    if (setOnStart) Pick();
}

void RandomSpriteColor::Update(float dt) {
    if (count >= delay) {
        Pick();
        // Restarting from zero drops any overshoot, so the real gap is delay rounded up to whole
        // frames.
        count = 0.f;
    }
    count += dt;
}

void RandomSpriteColor::Pick() {
    if (colors.empty()) return;
    auto* sprite = gameObject().GetComponent<sa::SpriteRenderer>();
    if (!sprite) return;
    sprite->color = colors[sa::Random::Default().Choice(colors.size())].WithAlpha(1.f);
}

}  // namespace game
