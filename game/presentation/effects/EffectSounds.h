#pragma once
#include <functional>
#include <string>

namespace game {

// The sounds the reward effects play, on the game's shared sources. The scene connects these to its
// sound players; while they are empty the effects are silent (and tests listen here).
struct EffectSounds {
    enum class Source { Money, Crypto };

    static inline std::function<void(Source, const std::string& clip)> playOnce;
    static inline std::function<void(Source)> stop;

    static void PlayOnce(Source source, const std::string& clip) {
        if (playOnce) playOnce(source, clip);
    }
    static void Stop(Source source) {
        if (stop) stop(source);
    }
    static void Reset() {
        playOnce = {};
        stop = {};
    }
};

}  // namespace game
