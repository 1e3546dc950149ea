#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace sa {

// Decoded PCM audio: interleaved signed 16-bit samples.
struct WavData {
    int sampleRate = 44100;
    int channels = 1;
    int sourceBitsPerSample = 16;  // as stored in the file, before conversion to 16-bit
    bool sourceIsFloat = false;
    std::vector<int16_t> samples;

    std::size_t FrameCount() const {
        return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
    }
    double LengthSeconds() const {
        return sampleRate > 0 ? static_cast<double>(FrameCount()) / sampleRate : 0.0;
    }
};

// Reads a RIFF/WAVE file held in memory: PCM 8/16/24/32-bit, IEEE float 32/64-bit, WAVE_FORMAT_EXTENSIBLE.
// Every chunk size is checked against the bytes actually present, so a forged header can neither read past
// the buffer nor force a large allocation. On failure returns nothing and, if given, fills *error.
std::optional<WavData> DecodeWav(std::span<const uint8_t> bytes, std::string* error = nullptr);

// Writes 16-bit PCM WAV bytes.
std::vector<uint8_t> EncodeWav16(const WavData& wav);

}  // namespace sa
