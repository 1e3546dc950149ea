#include "engine/core/World.h"
#include "game/presentation/audio/AudioFade.h"
#include "game/presentation/audio/AudioSource.h"
#include "game/presentation/audio/GameAudio.h"
#include "game/presentation/settings/SettingVolumeSetup.h"
#include "scenes/main/MainSceneParts.h"

namespace scenes {

namespace {

// The shared sound players, the master volume and the menu music, on a root of their own that is never
// hidden (a fader on a hidden object would stop half way).
void BuildGameAudio(sa::World& world) {
    sa::GameObject* audio = world.CreateObject("Audio");
    auto* sounds = audio->AddComponent<game::GameAudio>();
    world.services().Bind<game::IBuySound>(sounds);
    world.services().Bind<game::IEffectSounds>(sounds);
    audio->AddComponent<game::SettingVolumeSetup>();

    sa::GameObject* music = world.CreateObject("MenuMusic", audio);
    auto* source = music->AddComponent<game::AudioSource>();
    source->clipName = "music_menu";
    source->player.SetLoop(true);
    source->player.SetGroup(sa::AudioGroup::Music);
    source->player.SetVolume(0.f);
    auto* fade = music->AddComponent<game::AudioFade>();
    fade->from = 0.f;
    fade->to = 0.6f;  // under the interface sounds
    fade->duration = 2.f;
    fade->startSound = true;
}

const bool kRegistered = MainSceneParts::Add({"GameAudio", order::kManagers, BuildGameAudio});

}  // namespace

}  // namespace scenes
