#pragma once
#include <memory>

namespace sa {
class AudioDevice;
class ClipLibrary;
}  // namespace sa

namespace game {

// Two sources of the program's audio device, one for money, experience and popularity, one for
// crypto-coins, connected to EffectSounds. Stays until the program ends.
class RewardAudio {
  public:
    static void Connect(sa::AudioDevice& device, sa::ClipLibrary& clips);
};

}  // namespace game
