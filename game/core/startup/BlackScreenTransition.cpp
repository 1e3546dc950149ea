#include "game/core/startup/BlackScreenTransition.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/Image.h"

namespace game {

BlackScreenTransition* BlackScreenTransition::Get() {
    sa::World* world = sa::World::Current();
    return world ? world->FindObjectOfType<BlackScreenTransition>(true) : nullptr;
}

void BlackScreenTransition::Start() {
    fading_ = false;
    SetAlpha(kClearAlpha);
}

void BlackScreenTransition::StartTransition(std::function<void()> action) {
    if (!isActiveAndEnabled()) {
        // Nothing can fade on a hidden transition; the switch itself must still happen.
        eventOnAnimation = action;
        if (action) action();
        return;
    }
    FadeTo(1.f);
    eventOnAnimation = action;
    ++pending_;
    // Each transition keeps its own action: a second one started during the first must not take
    // over the first one's action, nor run its own twice.
    StartRoutine(RunTransition(std::move(action)));
}

sa::Routine BlackScreenTransition::RunTransition(std::function<void()> action) {
    co_await sa::WaitSeconds{speed};
    --pending_;
    // While another transition still waits for black, the screen stays dark for it.
    if (pending_ == 0) FadeTo(kClearAlpha);
    if (action) action();
}

void BlackScreenTransition::Update(float dt) {
    if (!fading_) return;
    fadeElapsed_ += dt;
    const float t = fadeTime_ > 0.f ? std::min(1.f, fadeElapsed_ / fadeTime_) : 1.f;
    SetAlpha(fadeFrom_ + (fadeTo_ - fadeFrom_) * t);
    if (t >= 1.f) fading_ = false;
}

void BlackScreenTransition::FadeTo(float target) {
    fadeFrom_ = Alpha();
    fadeTo_ = target;
    fadeTime_ = speed;
    fadeElapsed_ = 0.f;
    fading_ = true;
}

void BlackScreenTransition::SetAlpha(float a) {
    if (sa::Image* image = screen.get()) image->SetAlpha(a);
}

float BlackScreenTransition::Alpha() const {
    const sa::Image* image = screen.get();
    return image ? image->alpha() : fadeTo_;
}

}  // namespace game
