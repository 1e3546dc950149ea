/*
 * Fills the two sound hooks with closures over the engine's audio. The closures share ownership of
 * their players, which therefore live until the hooks are replaced or reset, while the device and
 * library are only referenced.
 */
#include "game/presentation/buttons/UiSound.h"

#include <map>
#include <memory>

#include "engine/audio/AudioPlayer.h"
#include "engine/audio/ClipLibrary.h"

namespace game {

void UiSound::UseEngineAudio(sa::AudioDevice& device, sa::ClipLibrary& clips) {
    // One player for the short sounds, one looping player per held sound (the voice).
    auto shots = std::make_shared<sa::AudioPlayer>(&device);
    // Held through a shared pointer so that copies of the hook work on the same players.
    auto loops = std::make_shared<std::map<std::string, sa::AudioPlayer>>();
    sa::ClipLibrary* library = &clips;
    playOnce = [shots, library](const std::string& clip) {
        if (sa::ClipPtr c = library->Get(clip)) shots->PlayOneShot(c);
    };
    loopVolume = [loops, library, &device](const std::string& clip, float volume) {
        auto it = loops->find(clip);
        if (it == loops->end()) {
            // Silencing a sound that never started needs no player, so none is created.
            if (volume <= 0.f) return;
            sa::ClipPtr c = library->Get(clip);
            if (!c) return;
            it = loops->emplace(clip, sa::AudioPlayer(&device, c)).first;
            it->second.SetLoop(true);
        }
        sa::AudioPlayer& player = it->second;
        player.SetVolume(volume);
        if (volume <= 0.f) {
            player.Stop();
        } else if (!player.IsPlaying()) {
            player.Play();
        }
    };
}

}  // namespace game
