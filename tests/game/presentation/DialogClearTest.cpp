#include <gtest/gtest.h>

#include "engine/ui/Animator.h"
#include "engine/ui/RectTransform.h"
#include "tests/game/presentation/DialogFixture.h"

namespace game::test {
namespace {

class DialogClearTest : public DialogFixture {
  protected:
    sa::Rect BoxRect() const { return box->GetComponent<sa::RectTransform>()->ScreenRect(); }
};

// The box makes way for a point the player must see and tap under it, and comes back to the very
// same place; while it pops in it waits, so the animation never poses it from the other place.
TEST_F(DialogClearTest, TheBoxMovesOffAPointUnderItAndComesBack) {
    // The box's parent spans the screen's height, as the safe area does in the game.
    auto* parent = dlg->gameObject().GetComponent<sa::RectTransform>();
    parent->SetAnchoredPosition({540.f, 960.f});
    parent->SetSizeDelta({1000.f, 1800.f});
    dlg->clearTopOffset = 50.f;
    box->SetActive(true);
    Frame();
    const sa::Rect home = BoxRect();
    const sa::Vec2 under = home.center();

    dlg->KeepClearOf(sa::Vec2{home.xMax() + 10.f, home.center().y});  // beside it: stays
    EXPECT_EQ(BoxRect(), home);

    dlg->KeepClearOf(under);
    Frame();
    EXPECT_TRUE(dlg->MovedClear());
    EXPECT_FALSE(BoxRect().Contains(under));
    EXPECT_GT(BoxRect().y, home.y);

    dlg->KeepClearOf(std::nullopt);
    Frame();
    EXPECT_FALSE(dlg->MovedClear());
    EXPECT_EQ(BoxRect(), home);

    auto* anim = box->AddComponent<sa::Animator>();
    ASSERT_TRUE(anim->SetTrigger("Open"));
    dlg->KeepClearOf(under);
    EXPECT_FALSE(dlg->MovedClear()) << "not while it pops in";
    Frames(30);  // half a second: the pop-in is over
    EXPECT_TRUE(dlg->MovedClear());
    EXPECT_FALSE(BoxRect().Contains(under));
    ASSERT_TRUE(anim->SetTrigger("Open"));
    Frames(30);
    EXPECT_FALSE(BoxRect().Contains(under)) << "a pop-in there poses it there";
}

}  // namespace
}  // namespace game::test
