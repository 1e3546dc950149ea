#include "game/presentation/effects/FadeOutAfter.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "engine/util/MathUtil.h"

namespace game {

void FadeOutAfter::Awake() {
    if (auto* g = gameObject().GetComponent<sa::Graphic>()) restAlpha_ = g->alpha();
}

void FadeOutAfter::OnEnable() {
    // Shown again after a fade, it starts from its own alpha rather than staying invisible.
    if (auto* g = gameObject().GetComponent<sa::Graphic>()) g->SetAlpha(restAlpha_);
    StartRoutine(Run());
}

sa::Routine FadeOutAfter::Run() {
    co_await sa::WaitSeconds{interval};
    auto* g = gameObject().GetComponent<sa::Graphic>();
    const float start = g ? g->alpha() : 1.f;
    float t = 0.f;
    while (t < fadeDuration) {
        co_await sa::WaitFrame{};
        t += world().deltaTime();
        if (g) g->SetAlpha(sa::MathUtil::Lerp(start, kFadedAlpha, std::min(t / fadeDuration, 1.f)));
    }
    if (g) g->SetAlpha(kFadedAlpha);
    if (disableAfter) gameObject().SetActive(false);
}

}  // namespace game
