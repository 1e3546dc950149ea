/*
 * Checks AudioPlayer against a NullAudioDevice, whose clock moves only when a test calls Advance,
 * so lengths and overlaps are exact and nothing is heard. The player is driven through its own
 * methods, and the device's voice counts, play counts and volumes show what really reached it.
 */
#include <gtest/gtest.h>

#include "TestClips.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/audio/NullAudioDevice.h"

namespace sa {
namespace {

class AudioPlayerTest : public ::testing::Test {
  protected:
    // The device is declared first because the clips are loaded from it; it is also destroyed
    // last.
    NullAudioDevice dev;
    std::vector<uint8_t> bytes = test::SineWav(1.0);
    ClipPtr clip = dev.LoadClipMemory("sound_button", bytes);
    ClipPtr other = dev.LoadClipMemory("sound_coin", bytes);
};

// The clip lasts 1 s. After 0.6 + 0.6 = 1.2 s it would have ended without the second Play, which
// restarted it and left 0.4 s to go.
TEST_F(AudioPlayerTest, PlaysOnlyWhenAskedAndRestartsOnPlay) {
    AudioPlayer p(&dev, clip);
    EXPECT_FALSE(p.IsPlaying());
    EXPECT_EQ(dev.TotalPlayCount(), 0);
    p.Play();
    EXPECT_TRUE(p.IsPlaying());
    dev.Advance(0.6f);
    p.Play();  // from the start again, still one voice
    EXPECT_EQ(dev.ActiveVoiceCount(), 1);
    dev.Advance(0.6f);
    EXPECT_TRUE(p.IsPlaying());
    p.Stop();
    EXPECT_FALSE(p.IsPlaying());
    EXPECT_EQ(dev.PlayCount("sound_button"), 2);
}

TEST_F(AudioPlayerTest, OneShotsOverlayAndStopWithThePlayer) {
    AudioPlayer p(&dev, clip);
    p.PlayOneShot();
    p.PlayOneShot(other, 0.5f);
    EXPECT_FALSE(p.IsPlaying()) << "one-shots are not the main sound";
    EXPECT_TRUE(p.IsAnyPlaying());
    EXPECT_EQ(dev.ActiveVoiceCount(), 2);
    EXPECT_EQ(dev.PlayCount("sound_coin"), 1);
    p.Stop();
    EXPECT_FALSE(p.IsAnyPlaying());
    EXPECT_EQ(dev.ActiveVoiceCount(), 0);
}

// EffectiveVolume includes the master volume, 0.5 * 0.5 = 0.25 and then 0.8 * 0.5 = 0.4, while
// VoiceVolume leaves it out and so reads 0.8 after unmuting.
TEST_F(AudioPlayerTest, VolumeAndMuteApplyToLiveSoundsUnderMaster) {
    AudioPlayer p(&dev, clip);
    p.SetVolume(0.5f);
    p.Play();
    p.PlayOneShot(other, 0.5f);
    dev.SetMasterVolume(0.5f);
    EXPECT_FLOAT_EQ(dev.EffectiveVolume(p.MainVoice()), 0.25f);
    p.SetVolume(0.8f);  // a fade step
    EXPECT_FLOAT_EQ(dev.EffectiveVolume(p.MainVoice()), 0.4f);
    p.SetMute(true);
    EXPECT_FLOAT_EQ(dev.VoiceVolume(p.MainVoice()), 0.f);
    EXPECT_TRUE(p.IsPlaying()) << "muted sounds keep playing";
    p.SetMute(false);
    EXPECT_FLOAT_EQ(dev.VoiceVolume(p.MainVoice()), 0.8f);
    EXPECT_FLOAT_EQ(p.Volume(), 0.8f);
}

TEST_F(AudioPlayerTest, SwitchedOffStopsAndIgnoresPlays) {
    AudioPlayer p(&dev, clip);
    p.SetLoop(true);
    p.Play();
    p.SetEnabled(false);
    EXPECT_FALSE(p.IsPlaying());
    p.Play();
    p.PlayOneShot();
    // The one play counted is from before the switch-off; ignored calls never reach the device.
    EXPECT_EQ(dev.TotalPlayCount(), 1);
    p.SetEnabled(true);
    p.Play();
    // Five seconds is five times the clip's length, so the loop setting must have survived the
    // switch-off.
    dev.Advance(5.f);
    EXPECT_TRUE(p.IsPlaying()) << "looping";
}

TEST_F(AudioPlayerTest, CopiesTakeSettingsButNotVoices) {
    AudioPlayer p(&dev, clip);
    p.SetVolume(0.3f);
    p.Play();
    AudioPlayer copy = p;
    EXPECT_FALSE(copy.IsPlaying());
    EXPECT_FLOAT_EQ(copy.Volume(), 0.3f);
    copy.Stop();
    EXPECT_TRUE(p.IsPlaying());
    // A move, unlike a copy, takes the running voice along, so stopping `moved` leaves the device
    // silent.
    AudioPlayer moved = std::move(p);
    EXPECT_TRUE(moved.IsPlaying());
    moved.Stop();
    EXPECT_EQ(dev.ActiveVoiceCount(), 0);
}

TEST(AudioPlayer, WithoutDeviceOrClipDoesNothing) {
    AudioPlayer none;
    none.Play();
    none.PlayOneShot();
    none.SetVolume(0.5f);
    none.Stop();
    EXPECT_FALSE(none.IsAnyPlaying());
    NullAudioDevice dev;
    AudioPlayer noClip(&dev);
    noClip.Play();
    noClip.PlayOneShot();
    EXPECT_EQ(dev.TotalPlayCount(), 0);
}

}  // namespace
}  // namespace sa
