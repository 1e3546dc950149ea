#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/util/Vec3.h"
#include "game/agency/departments/IDepartmentConversations.h"
#include "game/presentation/dialog/DialogGuide.h"
#include "game/rockets/IRocketConversations.h"
#include "game/tables/framework/ITableConversations.h"

namespace sa {
class GameObject;
}

namespace game {

// Every scripted conversation with the civil servant and the president. The guided ones lock every
// button but the next one, point at it and move on by themselves when it is pressed; their done flags
// are unlock flags, so each runs once per save.
class SpeechScripts : public sa::Component,
                      public ITableConversations,
                      public IDepartmentConversations,
                      public IRocketConversations {
  public:
    static constexpr const char* kTobielName = "Tobiel";
    static constexpr const char* kPresidentName = "Mr President";
    static constexpr const char* kDidWelcome = "prop_did_welcome_tutorial";
    static constexpr const char* kFirstTable = "StarExplorationTable1";
    static constexpr const char* kGotWelcomeGift = "prop_got80welcome";
    static constexpr const char* kDidDepartment = "prop_did_department_tutorial";
    static constexpr const char* kStarExploration = "StarExploration";
    static constexpr const char* kDidSell = "prop_did_sell_tutorial";
    static constexpr const char* kDidRocket = "prop_did_rocket_tutorial";
    static constexpr const char* kEnergy = "tutorial_energy";
    static constexpr const char* kEnergyComplete = "tutorial_energy_complete";
    static constexpr int kWelcomeGift = 80;
    static constexpr int kFirstDepartmentMoney = 11500;

    std::string Tobiel = "face_tobiel";
    std::string President = "face_president";
    sa::Handle<sa::GameObject> inputAgencyNameDialog;
    sa::Vec3 defaultMouthValue{4.2f, 4.3f, 0.f};
    bool sellTut = false;
    // The scene starts the department tutorial when the player leaves the begin screen.
    bool departmentTutorialOnPlay = false;

    // Once-only step flags, for this run.
    bool openedPlus = false, alreadyBoughtTable = false, alreadyOpenedUpgrade = false;
    bool canBuySpeed = true;  // the speed upgrade's press may still move the welcome on
    bool alreadyCreatedDepartment1 = false, tutFinish = false, a8 = false, a8_1 = false;
    bool openedDepartmentPlot = false, agencyNamed = false;
    bool a1 = false, a2 = false;
    bool leftForLaunchZone = false;

    static SpeechScripts* GetSpeechScripts();

    void Welcome();
    void WelcomerTimed() override;
    void DepartmentTutorial();
    void TutorialHowToSellPlanets() override;
    void TutorialLaunchRocket();
    void TutorialEnergy();
    void SatellitePiece() override;
    void QuestPiece() override;
    void ExploratorPiece() override;
    void NotEnoughOre() override;
    void ShowSuccessRocket();
    void UnlockNegativeMoney();
    void UnlockGreaterRevenue();
    void UnlockGreaterRevenueAsteroidMinigame();

    // The agency name panel's OK: saves a good name and moves on, else warns and keeps the panel.
    void SubmitAgencyName();

    static void DisableAllButtons();
    static void EnableAllButtons();
    void Timer(std::function<void()> action, float time);

    // Every page text of every script, English.
    static std::vector<std::string> Sentences();

  protected:
    void Update(float dt) override;

  private:
    DialogGuide Page(const char* text, bool touch = true) const;
    DialogGuide PresidentPage(const char* text) const;
    void Show(std::vector<DialogGuide> pages);
    void ShowOnce(const char* key, std::vector<const char*> texts);
    void ShowLater(std::vector<DialogGuide> pages);
    void ShowResumed(std::vector<DialogGuide> pages);

    void StepW1();
    void StepW2();
    void StepW3();
    void StepW4();
    void StepD1();
    void StepD2();
    void StepD3();
    void StepD4();
    void StepS1();
    void StepS2();
    void StepS3();
    void StepR1();

    bool WelcomeDone() const;
    bool SellDone() const;
    sa::Handle<SpeechScripts> Self() { return sa::Handle<SpeechScripts>(this); }

    static inline sa::Handle<SpeechScripts> reference_;
    bool startedOnPlay_ = false;
};

}  // namespace game
