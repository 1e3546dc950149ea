/*
 * Checks volume fades, the speaking mouth and the game's shared sound players by running a test
 * world frame by frame. Fader builds an object with a looping source and a fade, and Volume reads
 * the result back from the player on that same object. A default frame of Run lasts 0.1 s, so most
 * frame counts below are tenths of a second. The fixture's device counts how often a clip was
 * started.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "game/presentation/SettingsFixture.h"
#include "game/presentation/audio/AudioFade.h"
#include "game/presentation/audio/AudioSource.h"
#include "game/presentation/audio/GameAudio.h"
#include "game/presentation/audio/Mouth.h"

namespace game {
namespace {

using Audio = test::SettingsFixture;

// The source and the fade sit on one object because Volume looks up the source beside the fade.
// Looping keeps the clip from running out during a fade.
AudioFade* Fader(sa::World& world, float from, float to, float duration) {
    sa::GameObject* o = world.CreateObject("Music");
    auto* source = o->AddComponent<AudioSource>();
    source->clipName = "music_menu";
    source->player.SetLoop(true);
    auto* fade = o->AddComponent<AudioFade>();
    fade->from = from;
    fade->to = to;
    fade->duration = duration;
    return fade;
}

float Volume(AudioFade* fade) {
    return fade->gameObject().GetComponent<AudioSource>()->player.Volume();
}

TEST_F(Audio, FadeMovesEvenlyToItsEndVolumeFromEitherSide) {
    struct Case {
        float from, to, duration;
        int framesHalfWay;
        float halfWay;
    };
    // Half way is from + (to - from) / 2. Rising, 10 frames are 1 s of 2 s and give 0.5; falling,
    // 4 frames are 0.4 s of 0.8 s and give 1 - 0.4 = 0.6.
    const Case cases[] = {{0.f, 1.f, 2.f, 10, 0.5f}, {1.f, 0.2f, 0.8f, 4, 0.6f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        AudioFade* fade = Fader(*world, c.from, c.to, c.duration);
        Run(1);
        fade->Play();
        EXPECT_FLOAT_EQ(Volume(fade), c.from);
        Run(c.framesHalfWay);
        EXPECT_NEAR(Volume(fade), c.halfWay, 1e-4);
        EXPECT_TRUE(fade->fade);
        // Runs two frames beyond the duration, 2.2 s for the 2 s fade, so an overshoot would show.
        Run(c.framesHalfWay + 2);
        EXPECT_FLOAT_EQ(Volume(fade), c.to);  // reached, never past it
        EXPECT_FALSE(fade->fade);
    }
}

TEST_F(Audio, FadeWithoutDurationSetsTheVolumeAtOnce) {
    for (float duration : {0.f, -1.f}) {
        AudioFade* fade = Fader(*world, 0.f, 0.7f, duration);
        Run(1);
        // No frame runs between Play and the checks, so Play itself has to set the end volume, for
        // a negative duration as well as for zero.
        fade->Play();
        EXPECT_FLOAT_EQ(Volume(fade), 0.7f);
        EXPECT_FALSE(fade->fade);
    }
}

TEST_F(Audio, FadeStartsTheSoundOnlyWhenAskedAndStopHoldsTheVolume) {
    AudioFade* voice = Fader(*world, 0.f, 1.f, 2.f);
    AudioFade* music = Fader(*world, 0.f, 1.f, 2.f);
    music->startSound = true;
    Run(1);
    voice->Play();
    music->Play();
    EXPECT_FALSE(voice->gameObject().GetComponent<AudioSource>()->player.IsPlaying());
    EXPECT_TRUE(music->gameObject().GetComponent<AudioSource>()->player.IsPlaying());
    // Both sources name the same clip, so a count of one shows that only the fade with startSound
    // set began it.
    EXPECT_EQ(device.PlayCount("music_menu"), 1);
    Run(5);
    music->Stop();
    // About 0.25 here, 0.5 s into a 2 s fade; without Stop the next five frames would bring it to
    // about 0.5.
    const float held = Volume(music);
    Run(5);
    EXPECT_FLOAT_EQ(Volume(music), held);
}

TEST_F(Audio, MouthOpensAndShutsWhileSpeakingAndRestsShutWhenMuted) {
    sa::GameObject* o = world->CreateObject("Mouth");
    auto* mouth = o->AddComponent<Mouth>();
    EXPECT_EQ(Mouth::GetMouth(), mouth);
    {
        sa::World other;  // a world of its own has no mouth, even while this one's lives
        EXPECT_EQ(Mouth::GetMouth(), nullptr);
    }
    EXPECT_EQ(Mouth::GetMouth(), mouth);
    Run(20);  // muted from its first start
    EXPECT_NEAR(o->transform().localScale().y, Mouth::kClosedScale.y, 1e-3);

    mouth->Play();
    Run(12, 0.05f);  // past the first opening
    // Both start outside the expected heights, so the first sample replaces them. The 60 samples
    // cover 3 s of speaking.
    float lowest = 10.f, highest = 0.f;
    for (int i = 0; i < 60; ++i) {
        Run(1, 0.05f);
        lowest = std::min(lowest, o->transform().localScale().y);
        highest = std::max(highest, o->transform().localScale().y);
    }
    EXPECT_GT(highest, 0.9f);
    EXPECT_LT(lowest, 0.5f);
    EXPECT_GT(lowest, 0.3f);  // between the heights 0.4 and 1 once open

    mouth->Mute();
    Run(20);
    EXPECT_NEAR(o->transform().localScale().y, Mouth::kClosedScale.y, 1e-3);

    mouth->horizontalScales.clear();  // nothing to speak with: stays shut, no fault
    mouth->Play();
    Run(10);
    EXPECT_NEAR(o->transform().localScale().y, Mouth::kClosedScale.y, 1e-3);
}

TEST_F(Audio, BuySoundRingsOnceWhilePlaying) {
    IBuySound& buy = *world->CreateObject("GameAudio")->AddComponent<GameAudio>();
    // No frame passes between the two requests, so the first is still ringing and the second must
    // add no play.
    buy.PlayBuySound();
    buy.PlayBuySound();
    EXPECT_EQ(device.PlayCount("sound_buy"), 1);
    Run(5);  // the quarter-second clip has ended
    buy.PlayBuySound();
    EXPECT_EQ(device.PlayCount("sound_buy"), 2);
}

TEST_F(Audio, SharedPlayersGetTheGameSounds) {
    auto* audio = world->CreateObject("GameAudio")->AddComponent<GameAudio>();
    EXPECT_EQ(GameAudio::GetGameAudio(), audio);
    const std::pair<const sa::AudioPlayer*, const char*> players[] = {
        {&audio->buySound, "sound_buy"},       {&audio->moneySound, "sound_money"},
        {&audio->xpSound, "sound_xp"},         {&audio->cryptocurrencySound, "sound_coin"},
        {&audio->soundButton, "sound_button"}, {&audio->audioSource, "sound_button"},
    };
    for (const auto& [player, clip] : players) {
        // Ends the test when a player has no clip, as the next line reads the name through it.
        ASSERT_TRUE(player->Clip()) << clip;
        EXPECT_EQ(player->Clip()->Name(), clip);
        EXPECT_EQ(player->Device(), &device);
    }
}

}  // namespace
}  // namespace game
