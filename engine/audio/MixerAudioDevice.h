#pragma once
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace sa {

struct MixerOptions {
    int frequency = 44100;
    int outputChannels = 2;
    int chunkSize = 1024;
    int voices = 32;
};

// Real output through SDL2_mixer. Only one can be open at a time (SDL_mixer is global). Master volume is
// applied by scaling each channel, so it works on any SDL_mixer version.
class MixerAudioDevice final : public AudioDevice {
  public:
    // Returns null (and fills *error) when the audio device cannot be opened; callers fall back to the null
    // device.
    static std::unique_ptr<MixerAudioDevice> Open(const MixerOptions& options = {},
                                                  std::string* error = nullptr);
    ~MixerAudioDevice() override;
    MixerAudioDevice(const MixerAudioDevice&) = delete;
    MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

    ClipPtr LoadClipMemory(std::string name, std::span<const uint8_t> bytes,
                           std::string* error = nullptr) override;

    Voice Play(const ClipPtr& clip, const PlayParams& params = {}) override;
    void Stop(Voice voice) override;
    void StopAll() override;
    bool IsPlaying(Voice voice) const override;
    void SetVoiceVolume(Voice voice, float volume) override;
    float VoiceVolume(Voice voice) const override;
    void SetMasterVolume(float volume) override;
    void SetGroupVolume(AudioGroup group, float volume) override;
    AudioGroup VoiceGroup(Voice voice) const override;
    float MasterVolume() const override { return master_; }
    void Advance(float dt) override;
    int ChannelCount() const override { return static_cast<int>(slots_.size()); }

  private:
    MixerAudioDevice(int voices, int frequency, int channels, int bytesPerSample);
    struct Slot {
        uint32_t serial = 0;
        float volume = 1.f;
        AudioGroup group = AudioGroup::Effects;
        ClipPtr clip;  // keeps the chunk alive while it plays
    };
    const Slot* Find(Voice v) const;
    void ApplyVolume(int channel) const;

    std::vector<Slot> slots_;
    uint32_t nextSerial_ = 1;
    float master_ = 1.f;
    int frequency_;
    int outChannels_;
    int bytesPerSample_;
};

}  // namespace sa
