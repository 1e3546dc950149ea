#pragma once
#include <string>

#include "game/presentation/effects/IEffectSounds.h"

namespace game {

// The sounds the reward effects play, through the current world's IEffectSounds; without one (a
// scene with no audio) the effects are silent.
struct EffectSounds {
    using Source = EffectSoundSource;

    static void PlayOnce(Source source, const std::string& clip);
    static void Stop(Source source);
};

}  // namespace game
