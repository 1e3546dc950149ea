/*
 * Plays the shorter tutorial scripts on TutorialFixture and checks when they open the dialog,
 * which buttons they lock and which keys they unlock in Player. The selling and rocket scripts
 * wait for taps on tagged buttons, the piece explanations and announcements only show pages, and
 * the energy script only marks keys. Waits of 0.6 seconds after a tap give the dialog time to move
 * on or close. The last test needs no scene and checks the sentences themselves.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "game/core/translation/TextAssets.h"
#include "tests/game/goals/TutorialFixture.h"
#include "support/SentenceCoverage.h"

namespace game::test {
namespace {

using Script = std::function<void(SpeechScripts&)>;

TEST_F(TutorialFixture, SellingTutorialRunsOncePerRunAndMarksItselfDoneAtTheEnd) {
    int sellClicks = 0, sellAllClicks = 0;
    PressButton* sell = Press("Sell", {300.f, 1000.f}, sellClicks, "AsteroidSellButton");
    sa::Button* sellAll = MakeButton("SellAll", {700.f, 1000.f}, {200.f, 140.f}, sellAllClicks);
    sellAll->gameObject().AddComponent<MultiTag>()->tags = {"SellAllAsteroidButton"};
    Frame();

    scripts->TutorialHowToSellPlanets();
    TouchPast();
    ASSERT_EQ(Page(), 1);
    scripts->TutorialHowToSellPlanets();  // a second discovery before it is done
    // A restart would have put the conversation back on page 0.
    EXPECT_EQ(Page(), 1);
    EXPECT_TRUE(sell->enabled);
    EXPECT_FALSE(bystander->enabled);
    // This page waits for the sell button, so a touch on the finished text must not pass it.
    TouchPast();
    EXPECT_EQ(Page(), 1);
    TapObject(sell->gameObject());
    Wait(0.6f);
    ASSERT_EQ(Page(), 2);
    EXPECT_FALSE(sell->enabled);
    TapObject(sellAll->gameObject());
    EXPECT_EQ(sellAllClicks, 1);
    EXPECT_FALSE(hand->activeSelf());
    // The last tap hides the hand at once, but the key is set later, with the end of the
    // conversation. Quitting in between therefore does not leave the tutorial marked as done.
    EXPECT_FALSE(Player::IsUnlocked(SpeechScripts::kDidSell));
    Wait(0.6f);
    EXPECT_FALSE(dlg->IsOpen());
    EXPECT_TRUE(Player::IsUnlocked(SpeechScripts::kDidSell));
    EXPECT_TRUE(bystander->enabled);
}

TEST_F(TutorialFixture, RocketTutorialLeavesThroughTheLeaveButtonOnce) {
    int leaveClicks = 0;
    PressButton* leave = Press("Leave", {540.f, 1000.f}, leaveClicks, "DepartmentLeave");
    Frame();
    scripts->TutorialLaunchRocket();
    TouchPast();
    ASSERT_EQ(Page(), 1);
    EXPECT_TRUE(leave->enabled);
    EXPECT_TRUE(BystandersLocked());
    TapObject(leave->gameObject());
    // Here the key is set and the locks are released by the tap itself, unlike the selling
    // tutorial, which sets its key at the end.
    EXPECT_TRUE(Player::IsUnlocked(SpeechScripts::kDidRocket));
    EXPECT_FALSE(BystandersLocked());
    Wait(0.6f);
    EXPECT_FALSE(dlg->IsOpen());

    // Pressed again, with a lock from elsewhere in place: no tutorial effect.
    PressButton::DisableAllExcept({leave});
    // The button was exempt from the lock, so this tap counts as the second click. The first one
    // freed the bystander; if that hook were still attached, the bystander would be enabled again
    // below.
    TapObject(leave->gameObject());
    Wait(0.6f);
    EXPECT_EQ(leaveClicks, 2);
    EXPECT_FALSE(bystander->enabled);
    EXPECT_FALSE(dlg->IsOpen());
    // With the key set, the script must not open the dialog again.
    scripts->TutorialLaunchRocket();
    EXPECT_FALSE(dlg->IsOpen());
}

TEST_F(TutorialFixture, EnergyTutorialOnlyMarksItsKeys) {
    scripts->TutorialEnergy();
    EXPECT_TRUE(Player::IsUnlocked(SpeechScripts::kEnergy));
    EXPECT_TRUE(Player::IsUnlocked(SpeechScripts::kEnergyComplete));
    // A repeated call must be harmless too: no dialog and no lock left behind.
    scripts->TutorialEnergy();
    EXPECT_FALSE(dlg->IsOpen());
    EXPECT_FALSE(BystandersLocked());
}

TEST_F(TutorialFixture, GoalPartExplanationsShowOncePerSave) {
    struct Case {
        Script script;
        const char* key;
        std::size_t pages;
    };
    const Case cases[] = {
        {[](SpeechScripts& s) { s.SatellitePiece(); }, "tut_satellite_piece", 2},
        {[](SpeechScripts& s) { s.QuestPiece(); }, "tut_quest_piece", 1},
        {[](SpeechScripts& s) { s.ExploratorPiece(); }, "tut_explorator_piece", 2},
    };
    for (const Case& c : cases) {
        c.script(*scripts);
        EXPECT_TRUE(dlg->IsOpen()) << c.key;
        EXPECT_EQ(dlg->dialogGuides.size(), c.pages) << c.key;
        // The key is already set while the box is open, so closing it early does not bring the
        // explanation back on the next call.
        EXPECT_TRUE(Player::IsUnlocked(c.key));
        dlg->Hide();
        c.script(*scripts);
        EXPECT_FALSE(dlg->IsOpen()) << c.key;
    }
}

TEST_F(TutorialFixture, AnnouncementsSpeakAfterTwoSecondsWithTheirSpeaker) {
    struct Case {
        Script script;
        const char* speaker;
        const char* face;
        std::size_t pages;
        // Seconds between the call and the open box; 0 means it is open as soon as the call
        // returns.
        float delay;
    };
    const Case cases[] = {
        {[](SpeechScripts& s) { s.NotEnoughOre(); }, "Tobiel", "face_tobiel", 1, 0.f},
        {[](SpeechScripts& s) { s.ShowSuccessRocket(); }, "Tobiel", "face_tobiel", 1, 2.f},
        {[](SpeechScripts& s) { s.UnlockNegativeMoney(); }, "Mr President", "face_president", 2, 2.f},
        {[](SpeechScripts& s) { s.UnlockGreaterRevenue(); }, "Mr President", "face_president", 3, 2.f},
        {[](SpeechScripts& s) { s.UnlockGreaterRevenueAsteroidMinigame(); }, "Mr President", "face_president",
         3, 2.f},
    };
    for (const Case& c : cases) {
        c.script(*scripts);
        if (c.delay > 0.f) {
            // For a delay of 2 the box must be shut at 1.8 seconds and open at 2.2. The margin
            // keeps frames of a tenth of a second from deciding the result.
            Wait(c.delay - 0.2f);
            EXPECT_FALSE(dlg->IsOpen()) << c.speaker << c.pages;
            Wait(0.4f);
        }
        ASSERT_TRUE(dlg->IsOpen());
        // NotEnoughOre opens the box without a frame having run, so one passes before the name and
        // face are read from the scene.
        Frame();
        EXPECT_EQ(name->text(), c.speaker);
        EXPECT_EQ(faceImage->sprite(), c.face);
        EXPECT_EQ(dlg->dialogGuides.size(), c.pages);
        // An announcement never waits for a button: each page can be passed by touch, and the
        // bystanders are not locked.
        for (const DialogGuide& page : dlg->dialogGuides) EXPECT_TRUE(page.canSkipWithTouch);
        EXPECT_FALSE(BystandersLocked());
        // Shut again so that the next case's check for a closed box does not see this one.
        dlg->Hide();
    }
}

// The scripts' pages are not Translate("...") literals, so the code-wide sentence check does not see
// them: every one must be in every language here.
TEST(TutorialTranslation, EveryPageSentenceIsInEveryLanguage) {
    // Only what Sentences() returns is looked up, so the sentence of a new page has to be in that
    // list to be covered.
    test_support::ExpectEverySentenceInEveryLanguage(SpeechScripts::Sentences());
    // Leaves the shared table empty for the tests that follow.
    Translation::LoadFromText("{}");
}

}  // namespace
}  // namespace game::test
