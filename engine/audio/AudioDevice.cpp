#include "engine/audio/AudioDevice.h"

#include <cmath>

#include "engine/audio/MixerAudioDevice.h"
#include "engine/audio/NullAudioDevice.h"

namespace sa {

float ClampVolume(float v) {
    if (!(v > 0.f)) return 0.f;  // also NaN
    return v < 1.f ? v : 1.f;
}

std::unique_ptr<AudioDevice> CreateAudioDevice(bool headless, const AudioLogSink& log) {
    if (!headless) {
        std::string error;
        if (auto mixer = MixerAudioDevice::Open({}, &error)) return mixer;
        if (log) log("audio: " + error + "; continuing without sound");
    }
    return std::make_unique<NullAudioDevice>();
}

}  // namespace sa
