#include "game/presentation/audio/AudioFade.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "game/presentation/audio/AudioSource.h"

namespace game {

AudioSource* AudioFade::Source() {
    if (AudioSource* s = audioSource.get()) return s;
    return gameObject().GetComponent<AudioSource>();
}

void AudioFade::Play() {
    AudioSource* source = Source();
    if (!source) return;
    source->Prepare();
    source->player.SetVolume(from);
    if (startSound && !source->player.IsPlaying()) source->player.Play();
    fade = true;
    // Without a duration there is nothing to wait for.
    if (!(duration > 0.f)) Step(0.f);
}

void AudioFade::Update(float dt) {
    if (fade) Step(dt);
}

void AudioFade::Step(float dt) {
    AudioSource* source = Source();
    if (!source) {
        fade = false;
        return;
    }
    // The player keeps volumes within 0..1, so the fade aims at what it can reach.
    const float target = sa::ClampVolume(to);
    if (!(duration > 0.f) || from == to) {
        source->player.SetVolume(target);
        fade = false;
        return;
    }
    const float stepSize = std::fabs(from - to) / duration * dt;
    const float now = source->player.Volume();
    // Toward the end volume from either side, never past it.
    const float next = now < target ? std::fmin(now + stepSize, target) : std::fmax(now - stepSize, target);
    source->player.SetVolume(next);
    if (next == target) fade = false;
}

}  // namespace game
