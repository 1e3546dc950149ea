/*
 * Runs a timed alpha fade on the first graphic found on the object. Fade sets the starting alpha
 * and clears the clock, so calling it mid-fade starts over; Update then advances until the share
 * reaches 1.
 */
#include "game/presentation/effects/UICrossFade2.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/util/MathUtil.h"

namespace game {

sa::Graphic* UICrossFade2::Target() const {
    if (auto* label = gameObject().GetComponent<sa::Label>()) return label;
    if (auto* raw = gameObject().GetComponent<sa::RawImage>()) return raw;
    return gameObject().GetComponent<sa::Image>();
}

void UICrossFade2::Fade() {
    sa::Graphic* g = Target();
    if (!g) return;
    g->SetAlpha(fromAlpha);
    t_ = 0.f;
    fading_ = true;
    // Jumping straight to the end also keeps Update from dividing by zero.
    if (seconds <= 0.f) {
        g->SetAlpha(toAlpha);
        fading_ = false;
    }
}

void UICrossFade2::Update(float dt) {
    if (!fading_) return;
    t_ += dt;
    // With seconds at 2, half a second in gives u = 0.25 and, by default, alpha 0.2575.
    const float u = std::min(t_ / seconds, 1.f);
    if (sa::Graphic* g = Target()) g->SetAlpha(sa::MathUtil::Lerp(fromAlpha, toAlpha, u));
    if (u >= 1.f) fading_ = false;
}

}  // namespace game
