#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "engine/audio/AudioClip.h"

namespace sa {

using AudioLogSink = std::function<void(std::string)>;

// One sound playing on one channel. The serial tells a voice from a later one that reuses its channel, so a
// stale handle can never stop or fade someone else's sound.
struct Voice {
    int channel = -1;
    uint32_t serial = 0;
    bool Valid() const { return channel >= 0; }
    bool operator==(const Voice&) const = default;
};

// Sounds are set apart for the listener's volumes: the effects and the music.
enum class AudioGroup : int { Effects = 0, Music = 1 };

struct PlayParams {
    float volume = 1.f;  // 0..1, multiplied by its group's volume and the master volume
    bool loop = false;
    int channel = -1;  // -1: any free channel; otherwise that channel, replacing what plays there
    AudioGroup group = AudioGroup::Effects;
};

// The sound output. All calls on the main thread. Volumes are clamped to 0..1.
class AudioDevice {
  public:
    virtual ~AudioDevice() = default;

    // Loads a WAV (the mixer also takes what SDL_mixer reads). Returns null and fills *error on failure.
    // The name defaults to the file's stem.
    ClipPtr LoadClipFile(const std::filesystem::path& path, std::string name = {}, std::string* error = nullptr);
    virtual ClipPtr LoadClipMemory(std::string name, std::span<const uint8_t> bytes,
                                   std::string* error = nullptr) = 0;

    // Starts a clip; returns an invalid voice when the clip is null/foreign or no channel is free.
    virtual Voice Play(const ClipPtr& clip, const PlayParams& params = {}) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual void StopAll() = 0;
    virtual bool IsPlaying(Voice voice) const = 0;

    // Per-voice volume before the master volume (for fades). Reads 0 for a voice that is no longer playing.
    virtual void SetVoiceVolume(Voice voice, float volume) = 0;
    virtual float VoiceVolume(Voice voice) const = 0;

    virtual void SetMasterVolume(float volume) = 0;
    virtual float MasterVolume() const = 0;

    // Called once per frame with the frame time; the null device's clock, bookkeeping for the mixer.
    virtual void Advance(float dt) = 0;

    virtual int ChannelCount() const = 0;

    // A group's volume (0..1, 1 at first) applies at once to its voices playing and to later ones.
    virtual void SetGroupVolume(AudioGroup group, float volume);
    float GroupVolume(AudioGroup group) const { return groupVolume_[Index(group)]; }
    // The group a voice was started in (effects for a voice that is no longer playing).
    virtual AudioGroup VoiceGroup(Voice voice) const = 0;

    // What the listener hears for a voice: master x group x voice volume.
    float EffectiveVolume(Voice voice) const {
        return MasterVolume() * GroupVolume(VoiceGroup(voice)) * VoiceVolume(voice);
    }

  protected:
    static int Index(AudioGroup g) { return g == AudioGroup::Music ? 1 : 0; }

  private:
    float groupVolume_[2] = {1.f, 1.f};
};

// Opens the mixer unless headless; falls back to the null device (with one log line) when the mixer cannot
// open.
std::unique_ptr<AudioDevice> CreateAudioDevice(bool headless, const AudioLogSink& log = {});

float ClampVolume(float v);

}  // namespace sa
