/*
 * Swings an alpha value between two limits and writes it to the object's sprite. Update picks one
 * of three roles: a leader advances its alpha without drawing, a member draws its leader's alpha,
 * and a lone sprite draws its own.
 */
#include "game/presentation/effects/SpriteBlink.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/util/MathUtil.h"

namespace game {

// Moves first and turns afterwards, so the limit itself is reached and drawn before the way back
// begins.
void SpriteBlink::Step(float dt) {
    alpha = sa::MathUtil::MoveTowards(alpha, up ? max : min, speed * dt);
    if (up && alpha >= max)
        up = false;
    else if (!up && alpha <= min)
        up = true;
}

void SpriteBlink::Draw(float a) {
    if (auto* sprite = gameObject().GetComponent<sa::SpriteRenderer>()) sprite->color.a = std::floor(a) / 255.f;
}

void SpriteBlink::Update(float dt) {
    auto* sprite = gameObject().GetComponent<sa::SpriteRenderer>();
    // An object with no sprite skips this test, so a bare leader keeps stepping.
    if (rendererOptimizate && sprite) {
        const sa::Camera* camera = sa::Camera::Main(world());
        if (camera && !sprite->IsVisibleFrom(*camera)) return;
    }
    if (isSpriteBlinkGroup) {
        Step(dt);
        return;
    }
    if (useSpriteBlinkGroupTimestamp) {
        const SpriteBlink* leader = spriteBlinkGroup.get();
        // Without its leader a member holds the last alpha drawn.
        if (!leader) return;
        Step(dt);
        Draw(leader->Alpha());
        return;
    }
    Step(dt);
    Draw(alpha);
}

}  // namespace game
