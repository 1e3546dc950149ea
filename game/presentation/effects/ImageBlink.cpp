/*
 * Steps an alpha back and forth between two limits, or copies a leader's, and writes it to the
 * image every frame.
 */
#include "game/presentation/effects/ImageBlink.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/util/MathUtil.h"

namespace game {

void ImageBlink::Update(float dt) {
    auto* image = gameObject().GetComponent<sa::Image>();
    if (!image) return;
    if (const ImageBlink* leader = timestamp.get()) {
        alpha = leader->alpha;
    } else {
        alpha = sa::MathUtil::MoveTowards(alpha, up ? max : min, speed * dt);
        if (up && alpha >= max)
            up = false;
        else if (!up && alpha <= min)
            up = true;
    }
    // Rounds down to whole steps first: 127.9 becomes 127 / 255, about 0.498.
    image->SetAlpha(std::floor(alpha) / 255.f);
}

}  // namespace game
