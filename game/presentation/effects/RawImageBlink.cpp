/*
 * Swings a raw image's alpha back and forth, keeping the running value in alpha and the direction
 * in up.
 */
#include "game/presentation/effects/RawImageBlink.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RawImage.h"
#include "engine/util/MathUtil.h"

namespace game {

void RawImageBlink::Update(float dt) {
    alpha = sa::MathUtil::MoveTowards(alpha, up ? kMax : kMin, speed * dt);
    // The direction changes only at a limit: kMin turns it upward, kMax downward. One sweep takes
    // 245 / 32, about 7.7 seconds.
    if (alpha >= kMax || alpha <= kMin) up = alpha <= kMin;
    if (auto* image = gameObject().GetComponent<sa::RawImage>()) image->SetAlpha(std::floor(alpha) / 255.f);
}

}  // namespace game
