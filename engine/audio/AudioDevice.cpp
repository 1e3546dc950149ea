/*
 * Holds the part of sound output that does not depend on the back end: reading a file into memory
 * for LoadClipMemory, clamping and storing group volumes, and choosing between the mixer and the
 * silent device.
 */
#include "engine/audio/AudioDevice.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/audio/MixerAudioDevice.h"
#include "engine/audio/NullAudioDevice.h"

namespace sa {

ClipPtr AudioDevice::LoadClipFile(const std::filesystem::path& path, std::string name, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot open " + path.string();
        return nullptr;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (name.empty()) name = path.stem().string();
    return LoadClipMemory(std::move(name), bytes, error);
}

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

// Only stores the clamped level. A back end that has already pushed volumes to its channels must
// override this and push them again, as the mixer does.
void AudioDevice::SetGroupVolume(AudioGroup group, float volume) {
    groupVolume_[Index(group)] = ClampVolume(volume);
}

}  // namespace sa
