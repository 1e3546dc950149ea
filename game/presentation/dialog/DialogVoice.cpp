/*
 * Ramps a clip's loop volume linearly: Fade sets the ends, Update advances the ramp and OnDisable
 * silences it.
 */
#include "game/presentation/dialog/DialogVoice.h"

#include "game/presentation/buttons/UiSound.h"

namespace game {

void DialogVoice::Fade(float from, float to) {
    from_ = from;
    to_ = to;
    elapsed_ = 0.f;
    // A duration of zero or less jumps straight to the target and avoids dividing by it in Update.
    fading_ = duration > 0.f;
    Apply(fading_ ? from : to);
}

void DialogVoice::Update(float dt) {
    if (!fading_) return;
    elapsed_ += dt;
    const float t = elapsed_ >= duration ? 1.f : elapsed_ / duration;
    Apply(from_ + (to_ - from_) * t);
    if (t >= 1.f) fading_ = false;
}

void DialogVoice::OnDisable() {
    // The voice never keeps looping after the box is gone.
    fading_ = false;
    Apply(0.f);
}

void DialogVoice::Apply(float v) {
    volume_ = v;
    UiSound::SetLoopVolume(clip, v);
}

}  // namespace game
