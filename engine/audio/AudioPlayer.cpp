/*
 * Drives one main voice and a list of overlapping one-shots through a device it does not own.
 * Volumes sent to the device come from Level, so mute and the player's volume are folded in at the
 * start and again by ApplyVolumes. Voices are only handles: Prune drops the one-shots the device
 * no longer reports as playing.
 */
#include "engine/audio/AudioPlayer.h"

#include <algorithm>

namespace sa {

void AudioPlayer::SetDevice(AudioDevice* device) {
    if (device == device_) return;
    // Must run before the pointer changes, because channel numbers and serials mean something only
    // to the device that issued them.
    Stop();
    device_ = device;
}

void AudioPlayer::Play() {
    if (!device_ || !enabled_) return;
    device_->Stop(voices_.main);
    voices_.main = clip_ ? device_->Play(clip_, {Level(1.f), loop_, -1, group_}) : Voice{};
}

void AudioPlayer::PlayOneShot(const ClipPtr& clip, float volumeScale) {
    if (!device_ || !enabled_) return;
    const ClipPtr& what = clip ? clip : clip_;
    if (!what) return;
    Prune();
    const float scale = ClampVolume(volumeScale);
    const Voice v = device_->Play(what, {Level(scale), false, -1, group_});
    // The scale is kept beside the voice so a later volume change can compute Level again: at
    // volume 0.5, a one-shot of scale 0.5 plays at 0.25.
    if (v.Valid()) voices_.oneShots.push_back({v, scale});
}

void AudioPlayer::Stop() {
    if (device_) {
        device_->Stop(voices_.main);
        for (const OneShot& s : voices_.oneShots) device_->Stop(s.voice);
    }
    voices_.Reset();
}

bool AudioPlayer::IsPlaying() const {
    return device_ && device_->IsPlaying(voices_.main);
}

bool AudioPlayer::IsAnyPlaying() const {
    if (!device_) return false;
    if (device_->IsPlaying(voices_.main)) return true;
    return std::any_of(voices_.oneShots.begin(), voices_.oneShots.end(),
                       [this](const OneShot& s) { return device_->IsPlaying(s.voice); });
}

void AudioPlayer::SetVolume(float volume) {
    volume_ = ClampVolume(volume);
    ApplyVolumes();
}

void AudioPlayer::SetMute(bool mute) {
    mute_ = mute;
    ApplyVolumes();
}

void AudioPlayer::SetEnabled(bool enabled) {
    if (enabled_ && !enabled) Stop();
    enabled_ = enabled;
}

void AudioPlayer::Prune() {
    if (!device_) return;
    std::erase_if(voices_.oneShots, [this](const OneShot& s) { return !device_->IsPlaying(s.voice); });
}

void AudioPlayer::ApplyVolumes() {
    if (!device_) return;
    Prune();
    device_->SetVoiceVolume(voices_.main, Level(1.f));
    for (const OneShot& s : voices_.oneShots) device_->SetVoiceVolume(s.voice, Level(s.scale));
}

}  // namespace sa
