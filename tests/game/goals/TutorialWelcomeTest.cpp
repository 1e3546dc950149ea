#include <gtest/gtest.h>

#include "tests/game/goals/TutorialFixture.h"

namespace game::test {
namespace {

// The first department's floor as the welcome expects it: the free slot with its add sign and its
// upgrade tap, the shop's asteroid entry and its confirmation, and the speed row of the upgrade dialog.
class TutorialWelcomeTest : public TutorialFixture {
  protected:
    void SetUp() override {
        TutorialFixture::SetUp();
        table = world.CreateObject(SpeechScripts::kFirstTable);
        plus = WorldObject("Plus", {0.f, 0.f}, nullptr, table);
        upgrade = WorldObject("Upgrade", {1.f, 0.f}, nullptr, table);
        buy = MakeButton("AsteroidEntry", {540.f, 1000.f}, {300.f, 140.f}, buyClicks);
        buy->gameObject().AddComponent<MultiTag>()->tags = {"AsteroidTableBuy"};
        ok = Press("BoughtOk", {540.f, 1300.f}, okClicks, "NewTableBoughtOk");
        sa::GameObject* row = Box("SpeedRow", {540.f, 1500.f}, {900.f, 140.f});
        row->AddComponent<MultiTag>()->tags = {"upgrade_Speed"};
        Box("Title", {100.f, 70.f}, {200.f, 60.f}, row);
        Box("Bar", {400.f, 70.f}, {200.f, 60.f}, row);
        speed = Press("Buy", {750.f, 70.f}, speedClicks, nullptr, row);
        Frame();
    }

    sa::GameObject* table = nullptr;
    WorldButton* plus = nullptr;
    WorldButton* upgrade = nullptr;
    sa::Button* buy = nullptr;
    PressButton* ok = nullptr;
    PressButton* speed = nullptr;
    int buyClicks = 0, okClicks = 0, speedClicks = 0;
};

TEST_F(TutorialWelcomeTest, EachGuidedPageWaitsForItsButtonAndOnlyThatButtonWorks) {
    Player::SetMoney(100);
    scripts->Welcome();
    EXPECT_TRUE(dlg->IsOpen());
    EXPECT_TRUE(BystandersLocked());
    EXPECT_FALSE(hand->activeSelf());
    TouchPast();

    // Page 2: only the add sign; touching the box does not move on.
    ASSERT_EQ(Page(), 1);
    EXPECT_TRUE(hand->activeSelf());
    EXPECT_TRUE(pointer->world);
    EXPECT_TRUE(plus->interactable);
    EXPECT_FALSE(upgrade->interactable);
    EXPECT_FALSE(bystanderWorld->interactable);
    EXPECT_FALSE(ok->enabled);
    TouchPast();
    TouchBox();
    EXPECT_EQ(Page(), 1);
    plus->OnWorldClick();
    EXPECT_TRUE(Player::IsUnlocked(SpeechScripts::kFirstTable));
    Wait(0.6f);

    // Page 3: the shop entry, then only its confirmation.
    ASSERT_EQ(Page(), 2);
    EXPECT_FALSE(pointer->world);
    EXPECT_EQ(pointer->target.get(), &buy->gameObject());
    TapObject(buy->gameObject());
    EXPECT_EQ(buyClicks, 1);
    EXPECT_TRUE(ok->enabled);
    EXPECT_FALSE(bystander->enabled);
    TapObject(bystander->gameObject());
    EXPECT_EQ(bystanderClicks, 0);
    TapObject(ok->gameObject());
    EXPECT_EQ(okClicks, 1);
    Wait(0.6f);

    // Page 4: the table's upgrade tap, which gives the welcome gift.
    ASSERT_EQ(Page(), 3);
    EXPECT_TRUE(upgrade->interactable);
    EXPECT_FALSE(plus->interactable);
    upgrade->OnWorldClick();
    EXPECT_EQ(Player::GetMoney(), 180);
    EXPECT_TRUE(Player::IsUnlocked(SpeechScripts::kGotWelcomeGift));
    Wait(0.6f);

    // Page 5: only the speed upgrade's buy button; passing the page marks the welcome done.
    ASSERT_EQ(Page(), 4);
    EXPECT_TRUE(speed->enabled);
    EXPECT_FALSE(ok->enabled);
    EXPECT_FALSE(Player::IsUnlocked(SpeechScripts::kDidWelcome));
    TapObject(speed->gameObject());
    EXPECT_FALSE(hand->activeSelf());
    Wait(0.6f);
    ASSERT_EQ(Page(), 5);
    EXPECT_TRUE(Player::IsUnlocked(SpeechScripts::kDidWelcome));

    TouchPast();
    ASSERT_EQ(Page(), 6);
    TypeOut();  // the last page's finish frees every button
    EXPECT_TRUE(bystander->enabled);
    EXPECT_TRUE(bystanderWorld->interactable);
    TouchBox();
    EXPECT_FALSE(dlg->IsOpen());

    // The hooks stay on the buttons: pressing them again changes nothing.
    upgrade->OnWorldClick();
    plus->OnWorldClick();
    TapObject(speed->gameObject());
    Wait(1.f);
    EXPECT_FALSE(dlg->IsOpen());
    EXPECT_EQ(Player::GetMoney(), 180);
    EXPECT_TRUE(bystander->enabled);
}

TEST_F(TutorialWelcomeTest, SkippedOnceDone) {
    Player::UnlockItem(SpeechScripts::kDidWelcome);
    scripts->Welcome();
    EXPECT_FALSE(dlg->IsOpen());
    EXPECT_FALSE(BystandersLocked());
}

// Quit part-way and started again: with the slot opened but no table yet it begins again at the slot;
// with the first table standing it goes on at the table's upgrades.
TEST_F(TutorialWelcomeTest, ResumesAtAPageThePlayerCanComplete) {
    Player::UnlockItem(SpeechScripts::kFirstTable);
    scripts->Welcome();
    ASSERT_TRUE(dlg->IsOpen());
    EXPECT_EQ(dlg->text, dlg->dialogGuides.front().text);
    EXPECT_EQ(dlg->dialogGuides.size(), 7u);
    dlg->Hide();

    Player::SetString(std::string(SpeechScripts::kFirstTable) + "_data", "{}");
    scripts->Welcome();
    ASSERT_TRUE(dlg->IsOpen());
    EXPECT_EQ(pointer->target.get(), table);
    EXPECT_TRUE(upgrade->interactable);
    EXPECT_FALSE(plus->interactable);
    upgrade->OnWorldClick();
    Wait(0.6f);
    EXPECT_EQ(Page(), 1);
}

TEST_F(TutorialWelcomeTest, GiftIsGivenOncePerSave) {
    Player::SetMoney(0);
    Player::UnlockItem(SpeechScripts::kGotWelcomeGift);  // a save that got it before stopping
    scripts->Welcome();
    TouchPast();
    plus->OnWorldClick();
    Wait(0.6f);
    TapObject(buy->gameObject());
    TapObject(ok->gameObject());
    Wait(0.6f);
    ASSERT_EQ(Page(), 3);
    upgrade->OnWorldClick();
    EXPECT_EQ(Player::GetMoney(), 0);
    Wait(0.6f);
    EXPECT_EQ(Page(), 4);
}

TEST_F(TutorialWelcomeTest, TimedWelcomeWaitsTwoSeconds) {
    scripts->WelcomerTimed();
    Wait(1.8f);
    EXPECT_FALSE(dlg->IsOpen());
    Wait(0.4f);
    EXPECT_TRUE(dlg->IsOpen());
}

}  // namespace
}  // namespace game::test
