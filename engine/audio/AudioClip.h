#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace sa {

// A loaded sound. The device that loaded it decides what it holds: the null device keeps the decoded samples,
// the mixer device keeps its own chunk behind `native` and no samples. Clips are shared and immutable.
class AudioClip {
  public:
    AudioClip(std::string name, double lengthSeconds, int sampleRate, int channels,
              std::vector<int16_t> samples, std::shared_ptr<void> native = nullptr,
              const void* owner = nullptr)
        : name_(std::move(name)),
          length_(lengthSeconds),
          sampleRate_(sampleRate),
          channels_(channels),
          samples_(std::move(samples)),
          native_(std::move(native)),
          owner_(owner) {}

    const std::string& Name() const { return name_; }
    double LengthSeconds() const { return length_; }
    int SampleRate() const { return sampleRate_; }
    int Channels() const { return channels_; }
    // Interleaved 16-bit samples; empty for clips that live inside a mixer.
    const std::vector<int16_t>& Samples() const { return samples_; }

    // Back-end data (a Mix_Chunk for the mixer device) and the device that made it.
    void* Native() const { return native_.get(); }
    const void* Owner() const { return owner_; }

  private:
    std::string name_;
    double length_;
    int sampleRate_;
    int channels_;
    std::vector<int16_t> samples_;
    std::shared_ptr<void> native_;
    const void* owner_;
};

using ClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace sa
