#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/game/presentation/DialogFixture.h"

namespace game::test {
namespace {

TEST_F(DialogFixture, TouchCompletesThenPassesAndTheLastPageCloses) {
    PlayerStore::UnlockItem(PlayerStore::kCanDoBonus);
    dlg->Show(DialogGuide::kDefaultMouth, {Page("p0", "First page"), Page("p1", "Second page")});
    EXPECT_FALSE(PlayerStore::IsUnlocked(PlayerStore::kCanDoBonus));  // no bonus moment while talking
    EXPECT_FALSE(hint->activeSelf());
    Frames(4);
    ASSERT_NE(text->text(), "First page");

    TouchBox();  // while typing: the whole page at once
    EXPECT_EQ(text->text(), "First page");
    EXPECT_EQ(TakeEvents(), Events{"p0:finish"});
    EXPECT_TRUE(hint->activeSelf());
    Frames(10);
    EXPECT_EQ(text->text(), "First page");
    EXPECT_TRUE(TakeEvents().empty());

    TouchBox();  // complete: on to the next page, whose start runs (the first page's never does)
    EXPECT_EQ(TakeEvents(), (Events{"p0:skip", "p1:start"}));
    EXPECT_EQ(dlg->dialogGuideIndex, 1);
    EXPECT_FALSE(hint->activeSelf());
    Frames(200);
    EXPECT_EQ(text->text(), "Second page");
    EXPECT_EQ(TakeEvents(), Events{"p1:finish"});

    TouchBox();
    EXPECT_EQ(TakeEvents(), Events{"p1:skip"});
    EXPECT_FALSE(dlg->IsOpen());
    EXPECT_FALSE(box->activeSelf());
    EXPECT_TRUE(PlayerStore::IsUnlocked(PlayerStore::kCanDoBonus));
    TouchBox();  // the box is gone: nothing more runs
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(DialogFixture, SkipToNextCompletesIfNeededThenPassesAfterItsDelay) {
    struct Case {
        int framesBefore;  // 0: still typing; many: already complete
        Events expected;
    };
    const Case cases[] = {
        {0, {"p0:finish", "p0:skip", "p1:start"}},
        {200, {"p0:skip", "p1:start"}},
    };
    for (const Case& c : cases) {
        dlg->Show({Page("p0", "Some words"), Page("p1", "More words")});
        Frames(c.framesBefore);
        if (c.framesBefore) {
            EXPECT_EQ(TakeEvents(), Events{"p0:finish"});
        }
        dlg->SkipToNext(0.5f);
        Frames(20);  // 0.33 s: not yet
        EXPECT_TRUE(TakeEvents().empty());
        EXPECT_EQ(dlg->dialogGuideIndex, 0);
        Frames(20);
        EXPECT_EQ(TakeEvents(), c.expected) << c.framesBefore;
        EXPECT_EQ(dlg->dialogGuideIndex, 1);
        EXPECT_TRUE(dlg->show);
    }
}

TEST_F(DialogFixture, PageThatRefusesTouchLetsTouchesThroughToWhatLiesBeneath) {
    int clicks = 0;
    // A button under the box, made first so the box covers it.
    sa::Button* beneath = MakeButton("Beneath", {540.f, 400.f}, {200.f, 200.f}, clicks);
    beneath->gameObject().SetSiblingIndex(0);
    DialogGuide locked = Page("p0", "Tap the button below");
    locked.canSkipWithTouch = false;
    dlg->Show({locked, Page("p1", "Well done")});
    Frames(2);

    Tap({540.f, 400.f});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(TakeEvents().empty());
    dlg->SkipFromTouch();  // the box's own surface refuses it too
    EXPECT_TRUE(TakeEvents().empty());

    dlg->SkipToNext(0.f);  // the page's own script moves on
    Frames(2);
    EXPECT_EQ(TakeEvents(), (Events{"p0:finish", "p0:skip", "p1:start"}));
    Tap({540.f, 400.f});  // the next page takes touches again: the box, not the button
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(TakeEvents(), Events{"p1:finish"});
}

TEST_F(DialogFixture, ShowWithoutPagesDoesNothingAndShowWhileOpenRestarts) {
    std::vector<std::string> warnings;
    const int sub = sa::Log::Subscribe([&](sa::LogKind k, const std::string& line, const std::string&) {
        if (k == sa::LogKind::Warning) warnings.push_back(line);
    });
    dlg->Show({});
    dlg->Show(DialogGuide::kDefaultMouth, {});
    sa::Log::Unsubscribe(sub);
    EXPECT_EQ(warnings.size(), 2u);
    EXPECT_FALSE(dlg->IsOpen());
    EXPECT_FALSE(box->activeSelf());
    Frames(3);

    dlg->Show({Page("a0", "One"), Page("a1", "Two")});
    dlg->SkipToNext(0.f);
    Frames(2);
    ASSERT_EQ(dlg->dialogGuideIndex, 1);
    dlg->Show({Page("b0", "Other talk")});
    EXPECT_EQ(dlg->dialogGuideIndex, 0);
    EXPECT_FALSE(dlg->firstTouch);
    Frames(3, 0.25f);
    EXPECT_EQ(text->text(), "Ot");
    TakeEvents();
}

TEST_F(DialogFixture, ActionsThatStartAnotherTalkOrFailDoNotDerailTheBox) {
    // A finish action that opens the next conversation: the new one types on from its start.
    DialogGuide handOver = Page("a0", "");
    handOver.actionOnFinish = [this] { dlg->Show({Page("b0", "Hello")}); };
    dlg->Show({handOver});
    Frames(1);
    EXPECT_TRUE(dlg->show);
    EXPECT_FALSE(dlg->firstTouch);
    Frames(3, 0.25f);
    EXPECT_EQ(text->text(), "He");

    // A failing action is reported and the page still moves on.
    DialogGuide failing = Page("c0", "Oops");
    failing.actionOnSkip = [] { throw std::runtime_error("broken tutorial step"); };
    dlg->Show({failing, Page("c1", "Still here")});
    TouchBox();
    TouchBox();
    EXPECT_EQ(dlg->dialogGuideIndex, 1);
    EXPECT_EQ(exceptions.size(), 1u);
    exceptions.clear();
    TakeEvents();
}

TEST_F(DialogFixture, VoiceFollowsTheTypingAndStopsWhenTheBoxClosesEarly) {
    DialogGuide quiet = Page("q", "Silent page");
    quiet.useVoice = false;
    dlg->Show({Page("p0", "Spoken page"), quiet});
    EXPECT_EQ(voice->volume(), 1.f);
    TouchBox();
    EXPECT_EQ(voice->volume(), 0.f);
    TouchBox();
    EXPECT_EQ(voice->volume(), 0.f);  // the quiet page never raises it

    dlg->Show({Page("p0", "Spoken page")});
    Frames(8);  // the first letter is typed: the mouth moves
    EXPECT_FALSE(mouth->mute);
    dlg->Hide();  // a script closes the box mid-sentence
    EXPECT_EQ(voice->volume(), 0.f);
    EXPECT_TRUE(mouth->mute);
    EXPECT_FALSE(box->activeSelf());
    TakeEvents();
}

}  // namespace
}  // namespace game::test
