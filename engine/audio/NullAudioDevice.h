#pragma once
#include <map>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace sa {

// Silent device for headless runs and tests. A voice plays for its clip's length of summed Advance() time
// (looping voices until stopped), and every successful play is counted by clip name.
class NullAudioDevice final : public AudioDevice {
  public:
    explicit NullAudioDevice(int channels = 32);

    ClipPtr LoadClipMemory(std::string name, std::span<const uint8_t> bytes,
                           std::string* error = nullptr) override;

    Voice Play(const ClipPtr& clip, const PlayParams& params = {}) override;
    void Stop(Voice voice) override;
    void StopAll() override;
    bool IsPlaying(Voice voice) const override;
    void SetVoiceVolume(Voice voice, float volume) override;
    float VoiceVolume(Voice voice) const override;
    void SetMasterVolume(float volume) override { master_ = ClampVolume(volume); }
    AudioGroup VoiceGroup(Voice voice) const override;
    float MasterVolume() const override { return master_; }
    void Advance(float dt) override;
    int ChannelCount() const override { return static_cast<int>(slots_.size()); }

    // Test and playtest hooks.
    int PlayCount(const std::string& clipName) const;
    int TotalPlayCount() const { return total_; }
    void ResetPlayCounts();
    int ActiveVoiceCount() const;
    double Now() const { return now_; }

  private:
    struct Slot {
        uint32_t serial = 0;
        bool active = false;
        bool loop = false;
        float volume = 1.f;
        AudioGroup group = AudioGroup::Effects;
        double start = 0.0;
        ClipPtr clip;
    };
    const Slot* Find(Voice v) const;
    Slot* Find(Voice v) { return const_cast<Slot*>(static_cast<const NullAudioDevice*>(this)->Find(v)); }
    bool Live(const Slot& s) const;

    std::vector<Slot> slots_;
    uint32_t nextSerial_ = 1;
    double now_ = 0.0;
    float master_ = 1.f;
    std::map<std::string, int> plays_;
    int total_ = 0;
};

}  // namespace sa
