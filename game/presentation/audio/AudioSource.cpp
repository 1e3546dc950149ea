/*
 * Fills in the player's device and clip where they are missing, so preparing it again keeps
 * whatever is already set.
 */
#include "game/presentation/audio/AudioSource.h"

#include "game/presentation/audio/AudioServices.h"

namespace game {

void AudioSource::Awake() {
    Prepare();
}

void AudioSource::Prepare() {
    if (!player.Device()) player.SetDevice(AudioServices::Device());
    if (!player.Clip() && !clipName.empty()) player.SetClip(AudioServices::Clip(clipName));
}

void AudioSource::Start() {
    Prepare();
    if (playOnStart) player.Play();
}

}  // namespace game
