#pragma once
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/audio/Wav.h"

namespace sa::test {

// A mono 16-bit sine of the given length, as WAV bytes.
inline std::vector<uint8_t> SineWav(double seconds, int rate = 44100, double freq = 440.0) {
    WavData w;
    w.sampleRate = rate;
    w.channels = 1;
    const auto n = static_cast<std::size_t>(std::lround(seconds * rate));
    for (std::size_t i = 0; i < n; ++i) {
        w.samples.push_back(static_cast<int16_t>(8000.0 * std::sin(6.283185307179586 * freq * i / rate)));
    }
    return EncodeWav16(w);
}

}  // namespace sa::test
