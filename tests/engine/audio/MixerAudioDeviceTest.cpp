/*
 * Checks the SDL_mixer device through the AudioDevice calls for loading, playing and volume, and
 * checks which device CreateAudioDevice picks when headless. Without a working audio driver the
 * first test skips instead of failing.
 */
#include <gtest/gtest.h>

#include "TestClips.h"
#include "engine/audio/MixerAudioDevice.h"
#include "engine/audio/NullAudioDevice.h"

namespace sa {
namespace {

// Runs on SDL's dummy audio driver (set by the test runner); skipped where no audio driver opens at all.
TEST(MixerAudioDevice, PlaysStopsAndScalesThroughSdlMixer) {
    std::string error;
    auto dev = MixerAudioDevice::Open({}, &error);
    if (!dev) GTEST_SKIP() << error;
    // The first device is still open here, so the second Open has to return null.
    EXPECT_FALSE(MixerAudioDevice::Open({}, &error)) << "only one mixer at a time";

    // The tone is made at 22050 Hz so that loading may have to resample it; its length must stay
    // within 0.01 s of 2 s.
    const auto bytes = test::SineWav(2.0, 22050);
    ClipPtr clip = dev->LoadClipMemory("tone", bytes);
    ASSERT_TRUE(clip) << error;
    EXPECT_NEAR(clip->LengthSeconds(), 2.0, 0.01) << "length in the device's format after resampling";
    const std::vector<uint8_t> junk(64, 3);
    EXPECT_FALSE(dev->LoadClipMemory("junk", junk, &error));

    const Voice v = dev->Play(clip, {.volume = 0.5f});
    ASSERT_TRUE(v.Valid());
    EXPECT_TRUE(dev->IsPlaying(v));
    dev->SetMasterVolume(0.5f);
    EXPECT_FLOAT_EQ(dev->EffectiveVolume(v), 0.25f);
    dev->Stop(v);
    EXPECT_FALSE(dev->IsPlaying(v));

    // Built by hand and not loaded through `dev`, so the device must refuse it with an invalid
    // voice.
    auto foreign = std::make_shared<AudioClip>("other", 1.0, 44100, 1, std::vector<int16_t>(44100));
    EXPECT_FALSE(dev->Play(foreign).Valid()) << "a clip from another device";
}

TEST(CreateAudioDevice, HeadlessGivesTheNullDevice) {
    std::vector<std::string> logs;
    auto dev = CreateAudioDevice(true, [&](std::string s) { logs.push_back(std::move(s)); });
    ASSERT_TRUE(dev);
    EXPECT_NE(dynamic_cast<NullAudioDevice*>(dev.get()), nullptr);
    EXPECT_TRUE(logs.empty());
}

}  // namespace
}  // namespace sa
