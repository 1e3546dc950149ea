#pragma once
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace sa {
class AudioDevice;
class ClipLibrary;
}  // namespace sa

namespace game {

// The program's sound output and clip library, handed to the game once at start-up. Tests point it at a
// silent device. Everything here does nothing while it is unset.
class AudioServices {
  public:
    static void Set(sa::AudioDevice* device, sa::ClipLibrary* clips);
    static sa::AudioDevice* Device() { return device_; }
    static sa::ClipLibrary* Clips() { return clips_; }
    // The named clip, or null without a library (or a miss, which the library logs once).
    static sa::ClipPtr Clip(std::string_view name);

  private:
    static inline sa::AudioDevice* device_ = nullptr;
    static inline sa::ClipLibrary* clips_ = nullptr;
};

}  // namespace game
