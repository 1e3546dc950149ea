#include "game/presentation/effects/FadeOutAfter.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/util/MathUtil.h"

namespace game {

float FadeOutAfter::Alpha() const {
    if (const auto* group = gameObject().GetComponent<sa::CanvasGroup>()) return group->alpha();
    if (const auto* g = gameObject().GetComponent<sa::Graphic>()) return g->alpha();
    return 1.f;
}

void FadeOutAfter::SetAlpha(float a) {
    // A group fades everything under it (a line with its backing); else the object's own graphic.
    if (auto* group = gameObject().GetComponent<sa::CanvasGroup>()) return group->SetAlpha(a);
    if (auto* g = gameObject().GetComponent<sa::Graphic>()) g->SetAlpha(a);
}

void FadeOutAfter::Awake() {
    restAlpha_ = Alpha();
}

void FadeOutAfter::OnEnable() {
    // Shown again after a fade, it starts from its own alpha rather than staying invisible.
    SetAlpha(restAlpha_);
    StartRoutine(Run());
}

sa::Routine FadeOutAfter::Run() {
    co_await sa::WaitSeconds{interval};
    const float start = Alpha();
    float t = 0.f;
    while (t < fadeDuration) {
        co_await sa::WaitFrame{};
        t += world().deltaTime();
        SetAlpha(sa::MathUtil::Lerp(start, kFadedAlpha, std::min(t / fadeDuration, 1.f)));
    }
    SetAlpha(kFadedAlpha);
    if (disableAfter) gameObject().SetActive(false);
}

}  // namespace game
