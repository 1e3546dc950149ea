/*
 * Plugs real audio into the EffectSounds hooks: playOnce looks a clip up by name and plays it on
 * the chosen source, stop silences that source. Connecting again replaces both hooks.
 */
#include "game/presentation/effects/RewardAudio.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/audio/ClipLibrary.h"
#include "game/presentation/effects/EffectSounds.h"

namespace game {

void RewardAudio::Connect(sa::AudioDevice& device, sa::ClipLibrary& clips) {
    struct Sources {
        sa::AudioPlayer money;
        sa::AudioPlayer crypto;
        sa::AudioPlayer& Of(EffectSounds::Source s) {
            return s == EffectSounds::Source::Crypto ? crypto : money;
        }
    };
    // Both hooks share ownership of the players, which therefore outlive this call. The device and
    // the library are held by plain pointer and must outlive the hooks.
    auto sources = std::make_shared<Sources>();
    sources->money.SetDevice(&device);
    sources->crypto.SetDevice(&device);
    sa::ClipLibrary* library = &clips;
    EffectSounds::playOnce = [sources, library](EffectSounds::Source s, const std::string& clip) {
        if (sa::ClipPtr c = library->Get(clip)) sources->Of(s).PlayOneShot(c);
    };
    EffectSounds::stop = [sources](EffectSounds::Source s) { sources->Of(s).Stop(); };
}

}  // namespace game
