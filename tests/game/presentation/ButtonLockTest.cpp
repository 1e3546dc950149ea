#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/presentation/buttons/PressButton.h"
#include "game/presentation/buttons/UiSound.h"
#include "game/presentation/tags/ButtonManualCache.h"
#include "tests/engine/ui/UiScene.h"

namespace game::test {
namespace {

// Press buttons and plain buttons side by side on one canvas, each counting its clicks.
class ButtonLockTest : public sa::test::UiScene {
  protected:
    void SetUp() override {
        UiScene::SetUp();
        UiSound::playOnce = [this](const std::string& clip) { sounds.push_back(clip); };
        PressButton::EnableAllKitButtonsUsingManualCache(false);  // no locks left from other tests
    }
    void TearDown() override {
        UiSound::Reset();
        ButtonManualCache::staticCache.clear();
        UiScene::TearDown();
    }

    PressButton* MakePress(const char* name, sa::Vec2 at, int& clicks, sa::GameObject* parent = nullptr) {
        sa::GameObject* o = Box(name, at, {200.f, 150.f}, parent);
        o->AddComponent<sa::Image>()->SetSprite("button_primary");
        Box("Text", {100.f, 75.f}, {180.f, 60.f}, o)->AddComponent<sa::Label>("Go");
        auto* b = o->AddComponent<PressButton>();
        b->press = "button_pressed";
        b->onClick.AddListener([&clicks] { ++clicks; });
        return b;
    }
    sa::Vec2 LabelPos(PressButton* b) {
        return b->gameObject().Find("Text")->GetComponent<sa::RectTransform>()->anchoredPosition();
    }

    std::vector<std::string> sounds;
};

TEST_F(ButtonLockTest, PressButtonSinksItsLabelWhileHeldAndClicksOnReleaseAnywhere) {
    int clicks = 0;
    PressButton* b = MakePress("Go", {300.f, 300.f}, clicks);
    b->pressedChildY = -8.f;
    Frame();

    Press({300.f, 300.f});
    EXPECT_TRUE(b->down);
    EXPECT_EQ(LabelPos(b), (sa::Vec2{100.f, -8.f}));
    EXPECT_EQ(b->img->sprite(), "button_pressed");
    MoveTo({900.f, 1500.f});
    Release({900.f, 1500.f});  // lifted far away: still a click, as the press began on it
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(b->down);
    EXPECT_EQ(LabelPos(b), (sa::Vec2{100.f, 75.f}));
    EXPECT_EQ(b->img->sprite(), "button_primary");
    EXPECT_EQ(PressButton::lastButton.get(), b);
    EXPECT_EQ(PressButton::lastButtonBeforeInvoke.get(), b);
    EXPECT_EQ(sounds, std::vector<std::string>{"sound_button"});

    b->useSound = false;
    Tap({300.f, 300.f});
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(sounds.size(), 1u);
}

TEST_F(ButtonLockTest, DisableAllExceptSparesTheChosenAndHiddenOnesAndEnableAllRestoresEvery) {
    int a = 0, b = 0, hidden = 0;
    PressButton* keep = MakePress("Keep", {300.f, 300.f}, a);
    PressButton* lock = MakePress("Lock", {700.f, 300.f}, b);
    sa::GameObject* panel = Box("Panel", {540.f, 1200.f}, {600.f, 400.f});
    PressButton* onPanel = MakePress("OnPanel", {300.f, 200.f}, hidden, panel);
    Frame();
    panel->SetActive(false);

    PressButton::DisableAllExcept({keep});
    EXPECT_TRUE(keep->enabled);
    EXPECT_FALSE(lock->enabled);
    EXPECT_TRUE(onPanel->enabled);  // hidden now: keeps its flag
    Frame();
    EXPECT_FLOAT_EQ(lock->img->alpha(), 100.f / 255.f);
    EXPECT_FLOAT_EQ(keep->img->alpha(), 1.f);

    Press({700.f, 300.f});
    EXPECT_FALSE(lock->down);  // no pressed look
    Release({700.f, 300.f});
    Tap({300.f, 300.f});
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(sounds.size(), 1u);  // a locked button is silent

    onPanel->enabled = false;
    PressButton::EnableAll();  // active or not
    EXPECT_TRUE(lock->enabled);
    EXPECT_TRUE(onPanel->enabled);
    Frame();
    EXPECT_FLOAT_EQ(lock->img->alpha(), 1.f);
    Tap({700.f, 300.f});
    EXPECT_EQ(b, 1);
}

// A button whose own rule re-enables it every frame (a slot's level rule, a sell button with stock)
// stays held by the lock until the lock is lifted.
TEST_F(ButtonLockTest, ALockHoldsAgainstTheButtonsOwnPerFrameEnabling) {
    int clicks = 0;
    PressButton* b = MakePress("Rule", {300.f, 300.f}, clicks);
    Frame();
    PressButton::DisableAllExcept({});
    b->enabled = true;  // what the owner's rule writes each frame
    Frame();
    EXPECT_TRUE(b->locked());
    EXPECT_FLOAT_EQ(b->img->alpha(), 100.f / 255.f);
    Tap({300.f, 300.f});
    EXPECT_EQ(clicks, 0);

    PressButton::EnableAll();
    b->enabled = false;  // the rule still has its say once the lock is gone
    Tap({300.f, 300.f});
    EXPECT_EQ(clicks, 0);
    b->enabled = true;
    Tap({300.f, 300.f});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonLockTest, ForceEnabledUndoesALockOnTheNextPhysicsStep) {
    world.SetFixedDeltaTime(kDt);
    int clicks = 0;
    PressButton* b = MakePress("Always", {300.f, 300.f}, clicks);
    b->forceEnabled = true;
    Frame();
    PressButton::DisableAllExcept({});
    EXPECT_FALSE(b->enabled);
    Frame();
    EXPECT_TRUE(b->enabled);
    EXPECT_FALSE(b->locked());
}

TEST_F(ButtonLockTest, KitButtonLocksSpareTheChosenAndTheCachesRestoreThem) {
    int kept = 0, locked = 0, listed = 0;
    sa::Button* keep = MakeButton("Keep", {300.f, 300.f}, {200.f, 150.f}, kept);
    sa::Button* lock = MakeButton("Lock", {700.f, 300.f}, {200.f, 150.f}, locked);
    sa::Button* inManualCache = MakeButton("Listed", {300.f, 700.f}, {200.f, 150.f}, listed);
    Frame();

    PressButton::DisableAllKitButtonsExcept({keep});
    PressButton::DisableAllKitButtonsExcept({keep});  // twice: still cached once
    EXPECT_EQ(PressButton::DisabledKitButtons(), (std::vector<sa::Button*>{lock, inManualCache}));
    Tap({700.f, 300.f});
    Tap({300.f, 300.f});
    EXPECT_EQ(locked, 0);
    EXPECT_EQ(kept, 1);

    // A cached button destroyed under the lock is dropped, never handed back.
    world.Destroy(&lock->gameObject());
    Frame();
    EXPECT_EQ(PressButton::DisabledKitButtons(), std::vector<sa::Button*>{inManualCache});

    inManualCache->SetInteractable(false);
    ButtonManualCache::staticCache = {sa::Handle<sa::Button>(inManualCache)};
    PressButton::EnableAllKitButtonsUsingManualCache(false);
    EXPECT_TRUE(inManualCache->interactable());
    EXPECT_TRUE(PressButton::DisabledKitButtons().empty());
    Tap({300.f, 700.f});
    EXPECT_EQ(listed, 1);

    // Locked without the cache (hand-set), then every active plain button back at once.
    keep->SetInteractable(false);
    PressButton::EnableAllKitButtons();
    EXPECT_TRUE(keep->interactable());
}

TEST_F(ButtonLockTest, DestroyedButtonsLeaveTheRegistryAndTheLastButtonReadsEmpty) {
    int a = 0, b = 0;
    PressButton* first = MakePress("First", {300.f, 300.f}, a);
    PressButton* second = MakePress("Second", {700.f, 300.f}, b);
    sa::GameObject* hidden = Box("NeverShown", {540.f, 1000.f}, {100.f, 100.f});
    hidden->SetActive(false);
    int never = 0;
    MakePress("Later", {50.f, 50.f}, never, hidden);  // not started: not listed
    Frame();
    EXPECT_EQ(PressButton::Buttons(), (std::vector<PressButton*>{first, second}));

    Tap({300.f, 300.f});
    ASSERT_EQ(PressButton::lastButton.get(), first);
    world.Destroy(&first->gameObject());
    second->gameObject().RemoveComponentImmediate(second);
    Frame();
    EXPECT_TRUE(PressButton::Buttons().empty());
    EXPECT_EQ(PressButton::lastButton.get(), nullptr);
    PressButton::DisableAllExcept({});  // nothing dead is touched
    PressButton::EnableAll();
}

}  // namespace
}  // namespace game::test
