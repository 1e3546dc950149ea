#pragma once
#include <functional>
#include <string>

namespace sa {
class AudioDevice;
class ClipLibrary;
}  // namespace sa

namespace game {

// Where the interface's sounds go: the button click and the speaking voice. The front end plugs in the
// engine's audio with UseEngineAudio; without it (tests, no sound) every call does nothing.
class UiSound {
  public:
    using PlayHook = std::function<void(const std::string& clip)>;
    using VolumeHook = std::function<void(const std::string& clip, float volume)>;

    static inline PlayHook playOnce;      // a short sound over whatever plays
    static inline VolumeHook loopVolume;  // a looping sound held at a volume; 0 silences it

    static void Play(const std::string& clip) {
        if (playOnce) playOnce(clip);
    }
    static void SetLoopVolume(const std::string& clip, float volume) {
        if (loopVolume) loopVolume(clip, volume);
    }

    // Plays through the engine's device and clips; both must outlive the game.
    static void UseEngineAudio(sa::AudioDevice& device, sa::ClipLibrary& clips);
    static void Reset() {
        playOnce = nullptr;
        loopVolume = nullptr;
    }
};

}  // namespace game
