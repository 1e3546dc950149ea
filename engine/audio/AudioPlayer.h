#pragma once
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace sa {

// One sound source: a clip with its own volume, loop and mute, playing through a device (which applies the
// master volume). Nothing plays until Play is called. Copies take the settings but not the voices, so two
// copies never control one sound; moves take the voices along. The destructor leaves sounds alone and never
// touches the device (which may already be gone at shutdown): call Stop to silence the player.
class AudioPlayer {
  public:
    AudioPlayer() = default;
    explicit AudioPlayer(AudioDevice* device, ClipPtr clip = nullptr)
        : device_(device), clip_(std::move(clip)) {}

    void SetDevice(AudioDevice* device);
    AudioDevice* Device() const { return device_; }

    void SetClip(ClipPtr clip) { clip_ = std::move(clip); }
    const ClipPtr& Clip() const { return clip_; }

    // Starts the clip from the beginning, replacing this player's previous main sound.
    void Play();
    // Plays a clip (this player's own when null) over whatever plays, at volume x volumeScale; never looped.
    void PlayOneShot(const ClipPtr& clip = nullptr, float volumeScale = 1.f);
    // Stops the main sound and every one-shot.
    void Stop();
    // The main sound (started by Play) is playing; one-shots do not count.
    bool IsPlaying() const;
    bool IsAnyPlaying() const;

    // 0..1; applies at once to the sounds already playing (fades call this every frame).
    void SetVolume(float volume);
    float Volume() const { return volume_; }
    // Which of the listener's volumes applies (effects by default); takes effect at the next Play.
    void SetGroup(AudioGroup group) { group_ = group; }
    AudioGroup Group() const { return group_; }
    // Takes effect at the next Play.
    void SetLoop(bool loop) { loop_ = loop; }
    bool Loop() const { return loop_; }
    // Muted sounds keep playing silently.
    void SetMute(bool mute);
    bool Mute() const { return mute_; }
    // Off: stops at once, and Play / PlayOneShot do nothing until switched on again.
    void SetEnabled(bool enabled);
    bool Enabled() const { return enabled_; }

    Voice MainVoice() const { return voices_.main; }

  private:
    struct OneShot {
        Voice voice;
        float scale = 1.f;
    };
    // Voices belong to one player only: copying yields none, moving leaves none behind.
    struct Voices {
        Voice main;
        std::vector<OneShot> oneShots;
        Voices() = default;
        Voices(const Voices&) {}
        Voices& operator=(const Voices&) {
            main = {};
            oneShots.clear();
            return *this;
        }
        Voices(Voices&& o) noexcept : main(o.main), oneShots(std::move(o.oneShots)) { o.Reset(); }
        Voices& operator=(Voices&& o) noexcept {
            main = o.main;
            oneShots = std::move(o.oneShots);
            o.Reset();
            return *this;
        }
        void Reset() {
            main = {};
            oneShots.clear();
        }
    };
    float Level(float scale) const { return mute_ ? 0.f : volume_ * scale; }
    void Prune();
    void ApplyVolumes();

    AudioDevice* device_ = nullptr;
    ClipPtr clip_;
    float volume_ = 1.f;
    AudioGroup group_ = AudioGroup::Effects;
    bool loop_ = false;
    bool mute_ = false;
    bool enabled_ = true;
    Voices voices_;
};

}  // namespace sa
