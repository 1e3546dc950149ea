/*
 * Swings a label's alpha between two limits, with the running value in alpha and the direction in
 * up.
 */
#include "game/presentation/effects/TextBlink.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/util/MathUtil.h"

namespace game {

void TextBlink::Update(float dt) {
    alpha = sa::MathUtil::MoveTowards(alpha, up ? max : min, speed * dt);
    // Tested after the move, so each limit is shown before the direction turns.
    if (up && alpha >= max)
        up = false;
    else if (!up && alpha <= min)
        up = true;
    if (auto* label = gameObject().GetComponent<sa::Label>()) label->SetAlpha(std::floor(alpha) / 255.f);
}

}  // namespace game
