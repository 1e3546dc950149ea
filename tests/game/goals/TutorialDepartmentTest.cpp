#include <gtest/gtest.h>

#include "engine/render/RichText.h"
#include "engine/ui/InputField.h"
#include "tests/game/goals/TutorialFixture.h"

namespace game::test {
namespace {

// The map as the department tutorial expects it: the name panel, the first plot, the department's
// offer in the buy dialog, the building and its enter button.
class TutorialDepartmentTest : public TutorialFixture {
  protected:
    void SetUp() override {
        TutorialFixture::SetUp();
        panel = Box("NamePanel", {540.f, 1300.f}, {900.f, 600.f});
        sa::GameObject* input = Box("Input", {450.f, 450.f}, {800.f, 120.f}, panel);
        input->AddComponent<sa::Image>();
        field = input->AddComponent<sa::InputField>();
        input->AddComponent<MultiTag>()->tags = {"InputAgencyName"};
        ok = Press("Ok", {450.f, 150.f}, okClicks, "AgencyInputOkay", panel);
        panel->SetActive(false);
        scripts->inputAgencyNameDialog = panel->handle();
        plot = WorldObject("Plot1", {-2.f, 3.f}, "PlusStarExploration");
        offer = MakeButton("Offer", {540.f, 1000.f}, {300.f, 140.f}, offerClicks);
        offer->gameObject().AddComponent<MultiTag>()->tags = {"GameUpgradeStarExploration"};
        otherPlain = MakeButton("OtherPlain", {900.f, 100.f}, {150.f, 140.f}, otherPlainClicks);
        building = WorldObject("StarExploration", {-2.f, 3.f}, SpeechScripts::kStarExploration);
        enter = Press("Enter", {540.f, 700.f}, enterClicks, "EnterDepartmentButton");
        Frame();
    }
    // From the start to the name panel, open on page 4.
    void ReachNamePanel() {
        scripts->DepartmentTutorial();
        Wait(2.1f);
        ASSERT_TRUE(dlg->IsOpen());
        for (int i = 0; i < 3; ++i) TouchPast();
        ASSERT_EQ(Page(), 3);
        TypeOut();
        ASSERT_TRUE(panel->activeSelf());
    }
    void Name(const char* typed) {
        field->SetText(typed);
        TapObject(ok->gameObject());
    }

    sa::GameObject* panel = nullptr;
    sa::InputField* field = nullptr;
    PressButton* ok = nullptr;
    WorldButton* plot = nullptr;
    sa::Button* offer = nullptr;
    sa::Button* otherPlain = nullptr;
    WorldButton* building = nullptr;
    PressButton* enter = nullptr;
    int okClicks = 0, offerClicks = 0, otherPlainClicks = 0, enterClicks = 0;
};

TEST_F(TutorialDepartmentTest, NamesTheAgencyOpensTheFirstDepartmentAndGoesIn) {
    Player::SetMoney(5000);
    scripts->DepartmentTutorial();
    EXPECT_TRUE(BystandersLocked());
    EXPECT_FALSE(otherPlain->interactable());
    EXPECT_FALSE(dlg->IsOpen());  // two seconds later
    ReachNamePanel();
    EXPECT_TRUE(ok->enabled);
    EXPECT_FALSE(bystander->enabled);

    // A short name is refused with a warning and the panel stays; a padded one is saved trimmed.
    Name("abc");
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(panel->activeSelf());
    Wait(1.f);
    EXPECT_EQ(Page(), 3);
    Name("  Nova  ");
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(Player::GetAgencyName(), "Nova");
    ASSERT_FALSE(news->queue.empty());
    EXPECT_EQ(news->queue.back(), "New space agency called Nova is founded");
    Name("Other");  // the panel's hook is done
    EXPECT_EQ(Player::GetAgencyName(), "Nova");
    Wait(0.6f);

    // Page 5: the plot, which raises the money to what the first department needs, once.
    ASSERT_EQ(Page(), 4);
    EXPECT_TRUE(plot->interactable);
    EXPECT_FALSE(bystanderWorld->interactable);
    TouchPast();
    EXPECT_EQ(Page(), 4);
    plot->OnWorldClick();
    EXPECT_EQ(Player::GetMoney(), SpeechScripts::kFirstDepartmentMoney);
    Player::SetMoney(100);
    plot->OnWorldClick();
    EXPECT_EQ(Player::GetMoney(), 100);
    Wait(0.6f);

    // Page 6: only the department's offer among the plain buttons.
    ASSERT_EQ(Page(), 5);
    EXPECT_TRUE(offer->interactable());
    EXPECT_FALSE(otherPlain->interactable());
    TapObject(offer->gameObject());
    EXPECT_EQ(offerClicks, 1);
    EXPECT_TRUE(Player::IsUnlocked(SpeechScripts::kDidDepartment));
    EXPECT_TRUE(otherPlain->interactable());
    Wait(0.6f);
    ASSERT_EQ(Page(), 6);
    TouchPast();

    // Page 8: the building, then its enter button, which ends the conversation.
    ASSERT_EQ(Page(), 7);
    EXPECT_TRUE(building->interactable);
    EXPECT_FALSE(enter->enabled);
    building->OnWorldClick();
    EXPECT_EQ(pointer->target.get(), &enter->gameObject());
    EXPECT_TRUE(enter->enabled);
    EXPECT_FALSE(bystander->enabled);
    TapObject(enter->gameObject());
    EXPECT_FALSE(dlg->IsOpen());
    EXPECT_FALSE(hand->activeSelf());
    EXPECT_TRUE(bystander->enabled);
    EXPECT_TRUE(bystanderWorld->interactable);
    EXPECT_EQ(Player::GetMoney(), 100);
}

TEST_F(TutorialDepartmentTest, MoneyAboveTheFloorStays) {
    Player::SetMoney(20000);
    ReachNamePanel();
    Name("Nova");
    Wait(0.6f);
    plot->OnWorldClick();
    EXPECT_EQ(Player::GetMoney(), 20000);
}

TEST_F(TutorialDepartmentTest, NameMarkupReachesTheNewsAsText) {
    ReachNamePanel();
    Name("<b>x</b>");
    EXPECT_EQ(Player::GetAgencyName(), "<b>x</b>");
    ASSERT_FALSE(news->queue.empty());
    std::string drawn = sa::RichText::Plain(news->queue.back());
    for (std::size_t at; (at = drawn.find("\u2060")) != std::string::npos;) drawn.erase(at, 3);
    EXPECT_EQ(drawn, "New space agency called <b>x</b> is founded");
}

TEST_F(TutorialDepartmentTest, SkippedWhenDoneAndResumedInsideWhenTheWelcomeIsStillAhead) {
    struct Case {
        const char* flag;
        bool welcomed;
    };
    for (const Case c : {Case{SpeechScripts::kDidDepartment, false}, Case{SpeechScripts::kStarExploration, true}}) {
        Player::LockItem(SpeechScripts::kDidDepartment);
        Player::LockItem(SpeechScripts::kStarExploration);
        Player::LockItem(SpeechScripts::kDidWelcome);
        Player::UnlockItem(c.flag);
        if (c.welcomed) Player::UnlockItem(SpeechScripts::kDidWelcome);
        scripts->DepartmentTutorial();
        Wait(2.5f);
        EXPECT_FALSE(dlg->IsOpen()) << c.flag;
        EXPECT_FALSE(BystandersLocked()) << c.flag;
    }
}

// Quit after buying the department and before going in: the next start leads in from its building.
TEST_F(TutorialDepartmentTest, BoughtButNeverEnteredResumesAtTheBuilding) {
    Player::UnlockItem(SpeechScripts::kDidDepartment);
    Player::UnlockItem(SpeechScripts::kStarExploration);
    scripts->DepartmentTutorial();
    Wait(2.1f);
    ASSERT_TRUE(dlg->IsOpen());
    TouchPast();
    EXPECT_EQ(pointer->target.get(), &building->gameObject());
    EXPECT_TRUE(building->interactable);
    building->OnWorldClick();
    EXPECT_EQ(pointer->target.get(), &enter->gameObject());
    TapObject(enter->gameObject());
    EXPECT_FALSE(dlg->IsOpen());
    EXPECT_TRUE(bystanderWorld->interactable);
}

// Quit after naming the agency: the next start does not ask for the name again.
TEST_F(TutorialDepartmentTest, NamedButNotBoughtResumesAtThePlot) {
    Player::SaveAgencyName("Nova");
    scripts->DepartmentTutorial();
    Wait(2.1f);
    ASSERT_TRUE(dlg->IsOpen());
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(pointer->target.get(), &plot->gameObject());
    EXPECT_TRUE(plot->interactable);
}

}  // namespace
}  // namespace game::test
