/*
 * Interpolates an alpha linearly over time: Fade sets up the run, Update advances it, and Finish
 * lands on the exact end value and calls back.
 */
#include "engine/ui/AlphaFade.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace sa {

void AlphaFade::Fade(float from, float to, float duration, std::function<void()> onDone) {
    from_ = from;
    to_ = to;
    duration_ = duration;
    t_ = 0.f;
    // A fade started over a running one drops the earlier callback uncalled.
    onDone_ = std::move(onDone);
    fading_ = true;
    if (!(duration > 0.f)) {  // also catches a duration that is not a number
        Finish();
        return;
    }
    Set(from_);
}

void AlphaFade::Update(float dt) {
    if (!fading_) return;
    t_ += dt;
    if (t_ >= duration_) {
        Finish();
        return;
    }
    Set(from_ + (to_ - from_) * (t_ / duration_));
}

void AlphaFade::Finish() {
    fading_ = false;
    Set(to_);
    // Emptied before the call, so the callback may start another Fade and keep its own onDone.
    const auto done = std::move(onDone_);
    onDone_ = nullptr;
    if (done) done();
}

void AlphaFade::Set(float a) {
    if (std::isnan(a)) return;
    if (auto* g = gameObject().GetComponent<CanvasGroup>()) {
        g->SetAlpha(a);
        return;
    }
    for (auto* gr : gameObject().GetComponents<Graphic>()) gr->SetAlpha(a);
}

}  // namespace sa
