/*
 * Checks the silent device that other audio tests rely on: voices last as long as their clip in
 * time passed to Advance, channels are limited, and plays are counted by clip name. A Voice names
 * one particular play and not just a channel, so handles to ended sounds must have no effect.
 */
#include <gtest/gtest.h>

#include "TestClips.h"
#include "engine/audio/NullAudioDevice.h"

namespace sa {
namespace {

TEST(NullAudioDevice, VoicePlaysForTheClipsLengthOfAdvancedTime) {
    NullAudioDevice dev;
    const auto bytes = test::SineWav(0.5);
    ClipPtr clip = dev.LoadClipMemory("beep", bytes);
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->LengthSeconds(), 0.5, 1e-9);
    // Half a second at 44100 samples per second is 22050 samples.
    EXPECT_EQ(clip->Samples().size(), 22050u);

    const Voice v = dev.Play(clip);
    ASSERT_TRUE(v.Valid());
    EXPECT_TRUE(dev.IsPlaying(v));
    // 29 steps of 1/60 s make about 0.483 s, and the next 0.02 s brings it to about 0.503 s, just
    // past the end.
    for (int i = 0; i < 29; ++i) dev.Advance(1.f / 60.f);  // 0.483 s
    EXPECT_TRUE(dev.IsPlaying(v));
    dev.Advance(0.02f);  // past 0.5 s
    EXPECT_FALSE(dev.IsPlaying(v));
    EXPECT_EQ(dev.VoiceVolume(v), 0.f);

    const Voice looped = dev.Play(clip, {.loop = true});
    // Ten seconds is twenty times the clip's length, so only looping can keep this voice alive.
    dev.Advance(10.f);
    EXPECT_TRUE(dev.IsPlaying(looped));
    dev.Stop(looped);
    EXPECT_FALSE(dev.IsPlaying(looped));
    EXPECT_EQ(dev.ActiveVoiceCount(), 0);
}

TEST(NullAudioDevice, CountsSuccessfulPlaysPerClipName) {
    // Two channels, both taken by the plays of `a`, so the play of `b` is refused and not counted.
    NullAudioDevice dev(2);
    const auto bytes = test::SineWav(1.0);
    ClipPtr a = dev.LoadClipMemory("sound_button", bytes);
    ClipPtr b = dev.LoadClipMemory("sound_coin", bytes);
    dev.Play(a);
    dev.Play(a);
    EXPECT_FALSE(dev.Play(b).Valid()) << "both channels busy";
    EXPECT_FALSE(dev.Play(nullptr).Valid());
    EXPECT_EQ(dev.PlayCount("sound_button"), 2);
    EXPECT_EQ(dev.PlayCount("sound_coin"), 0);
    // Advancing by exactly the clip's length is enough to free the channels.
    dev.Advance(1.f);
    EXPECT_TRUE(dev.Play(b).Valid());
    EXPECT_EQ(dev.PlayCount("sound_coin"), 1);
    // Two plays of `a` and one of `b`; the refused play and the null clip add nothing.
    EXPECT_EQ(dev.TotalPlayCount(), 3);
    dev.ResetPlayCounts();
    EXPECT_EQ(dev.TotalPlayCount(), 0);
}

TEST(NullAudioDevice, StaleVoiceCannotTouchTheSoundNowOnItsChannel) {
    // A single channel forces the second play onto the one the first has left.
    NullAudioDevice dev(1);
    const auto bytes = test::SineWav(0.2);
    ClipPtr clip = dev.LoadClipMemory("c", bytes);
    const Voice old = dev.Play(clip);
    dev.Advance(0.3f);
    const Voice now = dev.Play(clip, {.volume = 0.7f});
    ASSERT_EQ(old.channel, now.channel);
    EXPECT_FALSE(dev.IsPlaying(old));
    // Both calls use the ended voice, so the new sound must go on playing at 0.7.
    dev.Stop(old);
    dev.SetVoiceVolume(old, 0.f);
    EXPECT_TRUE(dev.IsPlaying(now));
    EXPECT_FLOAT_EQ(dev.VoiceVolume(now), 0.7f);
    // An explicit channel replaces what plays there.
    const Voice replaced = dev.Play(clip, {.channel = 0});
    EXPECT_FALSE(dev.IsPlaying(now));
    EXPECT_TRUE(dev.IsPlaying(replaced));
    // The device has one channel, number 0, so channel 5 does not exist and the play fails.
    EXPECT_FALSE(dev.Play(clip, {.channel = 5}).Valid());
}

TEST(NullAudioDevice, MasterVolumeScalesEveryVoiceAndClamps) {
    NullAudioDevice dev;
    const auto bytes = test::SineWav(1.0);
    ClipPtr clip = dev.LoadClipMemory("c", bytes);
    const Voice a = dev.Play(clip, {.volume = 0.8f});
    const Voice b = dev.Play(clip, {.volume = 0.25f});
    EXPECT_FLOAT_EQ(dev.EffectiveVolume(a), 0.8f);
    dev.SetMasterVolume(0.5f);
    EXPECT_FLOAT_EQ(dev.EffectiveVolume(a), 0.4f);
    // 0.25 * 0.5 = 0.125; raising the voice itself to 1 then gives 0.5.
    EXPECT_FLOAT_EQ(dev.EffectiveVolume(b), 0.125f);
    dev.SetVoiceVolume(b, 1.f);
    EXPECT_FLOAT_EQ(dev.EffectiveVolume(b), 0.5f);
    // Values below 0 and above 1 go to the nearest end, and NaN becomes 0, for master and voice
    // volumes alike.
    const struct { float in, out; } clamps[] = {{-1.f, 0.f}, {2.f, 1.f}, {std::nanf(""), 0.f}, {0.3f, 0.3f}};
    for (const auto& c : clamps) {
        dev.SetMasterVolume(c.in);
        EXPECT_FLOAT_EQ(dev.MasterVolume(), c.out) << c.in;
        dev.SetVoiceVolume(a, c.in);
        EXPECT_FLOAT_EQ(dev.VoiceVolume(a), c.out) << c.in;
    }
}

TEST(NullAudioDevice, LoadFailuresReturnNullWithReason) {
    NullAudioDevice dev;
    std::string error;
    EXPECT_FALSE(dev.LoadClipFile("no/such/file.wav", {}, &error));
    EXPECT_NE(error.find("cannot open"), std::string::npos);
    const std::vector<uint8_t> junk(100, 7);
    // Cleared so that the message checked below must come from this second failure.
    error.clear();
    EXPECT_FALSE(dev.LoadClipMemory("junk", junk, &error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace sa
