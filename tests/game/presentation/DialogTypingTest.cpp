#include <gtest/gtest.h>

#include "engine/render/RichText.h"
#include "engine/util/Utf16.h"
#include "tests/game/presentation/DialogFixture.h"

namespace game::test {
namespace {

TEST_F(DialogFixture, TypesOneUnitPerDelayAndNeverMoreThanOnePerFrame) {
    // "Hi 🚀!" is six UTF-16 units; the rocket takes two and shows only once both are typed.
    const std::string page = "Hi \xF0\x9F\x9A\x80!";
    struct Case {
        float dt;
        int frames;
        const char* shown;
    };
    const Case cases[] = {
        // 0.05 s frames at 0.1 s a letter: the first letter on frame 3, then one every second frame.
        {0.05f, 2, ""},
        {0.05f, 3, "H"},
        {0.05f, 5, "Hi"},
        {0.05f, 9, "Hi "},  // half the rocket typed: held back
        {0.05f, 11, "Hi \xF0\x9F\x9A\x80"},
        {0.05f, 13, "Hi \xF0\x9F\x9A\x80!"},
        // 0.25 s frames: slower than the delay, so one letter a frame and no catching up.
        {0.25f, 1, ""},
        {0.25f, 3, "Hi"},
        {0.25f, 4, "Hi "},
    };
    for (const Case& c : cases) {
        dlg->Show({Page("p0", page)});
        Frames(c.frames, c.dt);
        EXPECT_EQ(text->text(), c.shown) << "dt " << c.dt << ", " << c.frames << " frames";
        EXPECT_EQ(name->text(), "Tobiel");
    }
    EXPECT_TRUE(TakeEvents().empty());  // still typing in every case

    // Typed out: complete on the next frame, finish runs once, the page then waits for a touch. The
    // mouth opens while the letters come and shuts on the line once the page is complete.
    dlg->Show({Page("p0", page)});
    Frames(6, 0.05f);
    EXPECT_FALSE(mouth->mute);
    EXPECT_GT(mouth->transform().localScale().y, 0.25f);
    Frames(8, 0.05f);
    EXPECT_EQ(TakeEvents(), Events{"p0:finish"});
    EXPECT_TRUE(dlg->firstTouch);
    EXPECT_FALSE(dlg->show);
    EXPECT_EQ(dlg->charIndex, 6);
    EXPECT_TRUE(mouth->mute);
    EXPECT_TRUE(hint->activeSelf());
    Frames(20, 0.05f);
    EXPECT_NEAR(mouth->transform().localScale().y, Mouth::kClosedScale.y, 1e-3);
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_TRUE(dlg->IsOpen());
    EXPECT_EQ(text->text(), page);
}

TEST_F(DialogFixture, RichTextTagsNeverShowWhileTyping) {
    Translation::LoadFromText(R"({"en-US": {"press": "Press (@Play@) now"}})");
    dlg->Show({Page("p0", "Press (@Play@) now")});
    const std::string full = "Press <color=cyan>Play</color> now";
    const std::string plain = sa::RichText::Plain(full);
    for (int i = 0; i < 80 && !dlg->firstTouch; ++i) {
        Frames(1, 0.25f);
        const std::string seen = sa::RichText::Plain(text->text());
        EXPECT_EQ(plain.substr(0, seen.size()), seen) << "after " << i + 1 << " frames";
    }
    EXPECT_EQ(text->text(), full);
    EXPECT_EQ(TakeEvents(), Events{"p0:finish"});
}

TEST_F(DialogFixture, EmptyPageCompletesOnTheFirstFrameAndWaits) {
    dlg->Show({Page("p0", ""), Page("p1", "Next")});
    Frames(1);
    EXPECT_EQ(TakeEvents(), Events{"p0:finish"});
    Frames(10);
    EXPECT_TRUE(TakeEvents().empty());
    TouchBox();
    EXPECT_EQ(TakeEvents(), (Events{"p0:skip", "p1:start"}));
    EXPECT_EQ(dlg->dialogGuideIndex, 1);
}

TEST_F(DialogFixture, PageSpriteAndMouthApplyAndEmptyOnesKeepWhatShows) {
    faceImage->SetSprite("face_president");
    DialogGuide keeps = Page("p0", "A");
    keeps.mouthPosition = {0.f, 0.f, 0.f};
    auto* mouthRect = mouth->gameObject().GetComponent<sa::RectTransform>();
    mouthRect->SetAnchoredPosition({7.f, 9.f});
    dlg->Show({keeps});
    Frames(1);
    EXPECT_EQ(faceImage->sprite(), "face_president");
    EXPECT_EQ(mouthRect->anchoredPosition(), (sa::Vec2{7.f, 9.f}));

    DialogGuide sets = Page("p0", "A");
    sets.sprite = "face_tobiel";
    sets.mouthPosition = {12.f, -3.f, 0.f};
    dlg->Show({sets});
    Frames(1);
    EXPECT_EQ(faceImage->sprite(), "face_tobiel");
    EXPECT_EQ(mouthRect->anchoredPosition(), (sa::Vec2{12.f, -3.f}));
}

}  // namespace
}  // namespace game::test
