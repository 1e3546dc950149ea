#pragma once
// A world on a fresh store, with a silent audio device and the game's clips made in memory.
#include <memory>
#include <string>

#include "engine/audio/ClipLibrary.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/TestClips.h"
#include "engine/core/World.h"
#include "game/core/PlayerTestStore.h"
#include "game/presentation/audio/AudioServices.h"

namespace game::test {

class SettingsFixture : public PlayerTestStore {
  protected:
    void SetUp() override {
        PlayerTestStore::SetUp();
        clips = std::make_unique<sa::ClipLibrary>(device, "no-such-folder");
        for (const char* name : {"sound_button", "sound_buy", "sound_money", "sound_coin", "sound_xp",
                                 "sound_voice", "music_menu"}) {
            clips->Add(name, device.LoadClipMemory(name, sa::test::SineWav(0.25, 8000)));
        }
        AudioServices::Set(&device, clips.get());
        world = std::make_unique<sa::World>();
    }
    void TearDown() override {
        world.reset();
        AudioServices::Set(nullptr, nullptr);
        clips.reset();
        PlayerTestStore::TearDown();
    }

    // Frames of `dt` seconds, also advancing the silent device's clock.
    void Run(int frames, float dt = 0.1f) {
        for (int i = 0; i < frames; ++i) {
            world->Frame(dt);
            device.Advance(dt);
        }
    }

    sa::NullAudioDevice device;
    std::unique_ptr<sa::ClipLibrary> clips;
    std::unique_ptr<sa::World> world;
};

}  // namespace game::test
