/*
 * Runs buying, placing, entering and leaving a department against a World that is stepped frame by
 * frame and a player store. The fixture builds a map with a plot, a building, its interior and a
 * buy dialog. A test sets money and level, picks the plot by showing the dialog, clicks the offer,
 * then reads the outcome from the store and the scene objects. Ownership and the taken plot are
 * kept as unlocked items, which is how a rebuilt world finds them again. Build has to run before
 * the helpers, because it sets the pointers they use.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "support/ConversationsDouble.h"
#include "support/Missions.h"
#include "game/presentation/camera/CameraFocus.h"
#include "game/presentation/buttons/PressButton.h"
#include "game/agency/departments/AgencyCamera.h"
#include "game/agency/departments/DepartmentBuilding.h"
#include "game/agency/departments/DepartmentBuyButton.h"
#include "game/agency/departments/DepartmentBuyDialog.h"
#include "game/agency/departments/DepartmentNavigation.h"
#include "game/agency/departments/DepartmentScene.h"
#include "game/agency/departments/DepartmentSlot.h"
#include "game/core/PlayerTestStore.h"
#include "game/core/startup/BlackScreenTransition.h"
#include "game/core/translation/Translation.h"

namespace game {
namespace {

// A map with one plot and one building, its interior, the shared enter button and one offer.
class Departments : public test::PlayerTestStore {
  protected:
    // AgencyCamera is reached through static calls, so a focus left by an earlier test could still
    // be set here; it is stopped at both ends. The warning hook goes in before Build, so that
    // warnings raised while building are recorded too.
    void SetUp() override {
        test::PlayerTestStore::SetUp();
        AgencyCamera::Stop();
        economy().showWarning = [this](const std::string& text) { warnings.push_back(text); };
        Build();
    }
    // The world goes first, so its components are destroyed while the base fixture is still set
    // up.
    void TearDown() override {
        world.reset();
        AgencyCamera::Stop();
        test::PlayerTestStore::TearDown();
    }

    // Replaces the world and points the raw pointers at its new objects. It sets no ownership,
    // money or level, because the purchase test calls it again after Restart and must find there
    // just what was stored.
    void Build() {
        world = std::make_unique<sa::World>();
        test_support::BindMissions(*world);
        economy();  // the recorded warnings, in this world
        world->CreateObject("Camera")->AddComponent<CameraFocus>();  // what buildings focus
        map = world->CreateObject("Map");
        // The object's name is part of the stored key: once taken, this plot is the unlocked item
        // DepSlotPlot2.
        plot = world->CreateObject("Plot2", map);
        plot->AddComponent<DepartmentSlot>();
        // Away from the origin, so that a building moved onto the plot can be told from one left
        // at the origin.
        plot->transform().SetPosition({2.5f, 3.f, 0.f});
        interior = world->CreateObject("StarExplorationFloor");
        interior->AddComponent<DepartmentScene>();
        sa::GameObject* enterObject = world->CreateObject("Enter");
        enterObject->AddComponent<sa::Animator>();
        enter = enterObject->AddComponent<PressButton>();
        enterObject->SetActive(false);
        marker = world->CreateObject("Marker", map);

        building = world->CreateObject("StarExploration", map)->AddComponent<DepartmentBuilding>();
        // The code doubles as the item name for ownership, so unlocking StarExploration is the
        // same as owning this building.
        building->departmentCode = "StarExploration";
        building->icon = "agency_icon_star";
        building->scene = interior->handle();
        building->externalScene = map->handle();
        building->enterButton = sa::Handle<PressButton>(enter);
        building->iconObj = marker->handle();

        auto* nav = world->CreateObject("Navigation")->AddComponent<DepartmentNavigation>();
        nav->externalScene = map->handle();
        // Entering goes through the building and leaving through the navigation, so both must hold
        // the same map and interior or the swap back would touch other objects.
        nav->departmentScenes = {interior->handle()};

        sa::GameObject* dialogObject = world->CreateObject("BuyDialog");
        dialog = dialogObject->AddComponent<DepartmentBuyDialog>();
        offer = world->CreateObject("Offer", dialogObject)->AddComponent<DepartmentBuyButton>();
        offer->pressButton = sa::Handle<sa::Button>(offer->gameObject().AddComponent<sa::Button>());
        offer->priceText = sa::Handle<sa::Label>(offer->gameObject().AddComponent<sa::Label>());
        offer->departmentBuilding = sa::Handle<DepartmentBuilding>(building);
        // The tests count with these values: 1500 to pay, level 3 to be allowed to buy, 20
        // popularity gained.
        offer->pricee = 1500;
        offer->requiredLevell = 3;
        offer->popularity = 20;
        sa::GameObject* news = world->CreateObject("NewDepartment");
        news->AddComponent<sa::Animator>();
        offer->newUpgradeDialog = news->handle();
        offer->newUpgradeDialogImage = sa::Handle<sa::Image>(news->AddComponent<sa::Image>());
        // Hidden at the start, so that finding it active later proves that a purchase opened it.
        news->SetActive(false);
        offer->eventOnBuy.AddListener([this] { ++bought; });
        Frames(1);
    }

    void Frames(int n, float dt = 0.02f) {
        for (int i = 0; i < n; ++i) world->Frame(dt);
    }
    void SetLevel(int level) { Player::SetInt("prop_level", level); }
    // Steps one frame before reading, so the offer can rewrite its text after a change of level,
    // price, language or ownership.
    std::string Label() {
        Frames(1);
        return offer->priceText->text();
    }
    // Show makes the plot the selected slot, and the click is then invoked directly. The purchase
    // code itself must therefore refuse a player whose level or money is too low.
    void Buy() {
        dialog->Show(*plot);
        offer->pressButton->onClick.Invoke();
    }

    // Owns the objects behind the raw pointers below; they are valid until the world is reset or
    // Build runs again.
    std::unique_ptr<sa::World> world;
    sa::GameObject *map = nullptr, *plot = nullptr, *interior = nullptr, *marker = nullptr;
    PressButton* enter = nullptr;
    DepartmentBuilding* building = nullptr;
    DepartmentBuyDialog* dialog = nullptr;
    DepartmentBuyButton* offer = nullptr;
    std::vector<std::string> warnings;
    int bought = 0;
};

TEST_F(Departments, OfferLabelFollowsLevelAndOwnership) {
    Player::SetMoney(5000);
    SetLevel(2);
    EXPECT_EQ(Label(), "Lvl. 3");
    Buy();
    EXPECT_FALSE(Player::IsUnlocked("StarExploration")) << "too low a level buys nothing";
    EXPECT_TRUE(warnings.empty());
    // The required level itself is enough: level 3 for an offer that asks for 3.
    SetLevel(3);
    EXPECT_EQ(Label(), "1500 Build");
    offer->formatPrice = true;
    offer->pricee = 25000;
    EXPECT_EQ(Label(), "25k Build");
    // Back to the real price before buying, so the balance ends at 5000 - 1500 = 3500.
    offer->pricee = 1500;
    Buy();
    EXPECT_EQ(Label(), "Enabled");
    EXPECT_EQ(Player::GetMoney(), 3500);
}

// The offer's words follow the chosen language like every other text.
TEST_F(Departments, OfferLabelSpeaksTheChosenLanguage) {
    ASSERT_TRUE(Translation::LoadFromText(R"({"en-US":{"a":"Build","b":"Enabled","c":"Lvl."},)"
                                          R"("pt-BR":{"a":"Construir","b":"Ativo","c":"Nív."}})"));
    Translation::CURRENT_LANG = "pt-BR";
    Player::SetMoney(5000);
    SetLevel(2);
    EXPECT_EQ(Label(), "Nív. 3");
    SetLevel(3);
    EXPECT_EQ(Label(), "1500 Construir");
    Buy();
    EXPECT_EQ(Label(), "Ativo");
    Translation::CURRENT_LANG = Translation::kEnglish;
    Translation::LoadFromText("{}");
}

// The unlocked item overrides both conditions of the offer: the price drops from 1500 to 0 and
// level 1 is enough although requiredLevell is 3. No money is set, so the purchase has to succeed
// on an empty balance.
TEST_F(Departments, FreeOfferCostsNothingFromLevelOne) {
    offer->freeIfItemUnlocked = "tutorial_free_department";
    Player::UnlockItem("tutorial_free_department");
    SetLevel(1);
    EXPECT_EQ(Label(), "0 Build");
    Buy();
    EXPECT_TRUE(Player::IsUnlocked("StarExploration"));
    EXPECT_EQ(Player::GetMoney(), 0);
}

TEST_F(Departments, PurchasePlacesTheBuildingOnThePlotForGood) {
    Player::SetMoney(2000);
    SetLevel(3);
    EXPECT_FALSE(building->gameObject().activeSelf()) << "not owned: hidden";
    // Taken before the purchase, so the check measures the gain of 20 and not a fixed total.
    const int popularity = Player::GetPopularity();
    Buy();
    EXPECT_TRUE(Player::IsUnlocked("DepSlotPlot2"));
    EXPECT_TRUE(building->gameObject().activeSelf());
    EXPECT_EQ(building->transform().position(), (sa::Vec3{2.5f, 3.f, 0.f}));
    EXPECT_EQ(Player::GetInt("stats_total_departments", 0), 1);
    EXPECT_TRUE(Player::IsUnlocked("bought_first_department"));
    EXPECT_EQ(Player::GetPopularity(), popularity + 20);
    EXPECT_TRUE(offer->newUpgradeDialog->activeSelf());
    EXPECT_EQ(offer->newUpgradeDialogImage->sprite(), "agency_icon_star");
    EXPECT_EQ(bought, 1);

    // The new world has just the store to go by. The building must be shown and placed again
    // without another purchase, from its ownership and the taken plot.
    Restart();
    Build();
    EXPECT_TRUE(building->gameObject().activeSelf());
    EXPECT_EQ(building->transform().position(), (sa::Vec3{2.5f, 3.f, 0.f}));
}

TEST_F(Departments, RefusedPurchasesChangeNothing) {
    // Above the required level 3, so that level cannot be the reason for a refusal.
    SetLevel(5);
    struct Case {
        const char* name;
        int money;
        bool plotTaken;
        bool selectPlot;
    };
    // Each case breaks one condition and keeps the others met; 1499 is one short of the price.
    const Case cases[] = {
        {"too little money", 1499, false, true},
        {"plot taken by another department", 5000, true, true},
        {"no plot chosen", 5000, false, false},
    };
    for (const Case& c : cases) {
        Player::SetMoney(c.money);
        if (c.plotTaken) Player::UnlockItem("DepSlotPlot2");
        if (c.selectPlot) dialog->Show(*plot);
        offer->pressButton->onClick.Invoke();
        EXPECT_FALSE(Player::IsUnlocked("StarExploration")) << c.name;
        EXPECT_EQ(Player::GetMoney(), c.money) << c.name;
        // Undo what the case set up. A plot still selected from an earlier case would let the last
        // one buy, since it has money enough.
        Player::LockItem("DepSlotPlot2");
        dialog->selectedSlot = nullptr;
    }
    EXPECT_TRUE(warnings.empty());
}

TEST_F(Departments, TapsOnTheBuildingOpenAndCloseTheEnterButton) {
    Player::UnlockItem("StarExploration");
    // The item was unlocked behind the building's back; Check makes it read its ownership again.
    building->Check();
    building->OnWorldClick();
    EXPECT_TRUE(AgencyCamera::focused());
    EXPECT_TRUE(enter->gameObject().activeSelf());
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_EQ(enter->onClick.size(), 1u);
    // The second tap drops the focus and the marker at once, while the button is sent to its Close
    // animation, so the test looks at the animator state and not at whether the button is active.
    building->OnWorldClick();
    EXPECT_FALSE(AgencyCamera::focused());
    EXPECT_FALSE(marker->activeSelf());
    EXPECT_EQ(enter->gameObject().GetComponent<sa::Animator>()->current(), "Close");
}

TEST_F(Departments, EnteringAndLeavingSwapMapAndInterior) {
    Frames(10);
    EXPECT_FALSE(interior->activeSelf()) << "the interior hides itself after load";
    Player::UnlockItem("StarExploration");
    building->Check();
    building->OnWorldClick();
    building->OnWorldClick();
    building->OnWorldClick();  // focused again: the button holds one entering, not three
    EXPECT_EQ(enter->onClick.size(), 1u);
    // This world has no BlackScreenTransition, so the swap is complete as soon as the click
    // returns and no frame is needed.
    enter->onClick.Invoke();
    EXPECT_FALSE(map->activeSelf());
    EXPECT_TRUE(interior->activeSelf());
    EXPECT_FALSE(enter->gameObject().activeSelf());
    EXPECT_FALSE(AgencyCamera::focused());

    DepartmentNavigation::LeaveDepartment();
    EXPECT_TRUE(map->activeSelf());
    EXPECT_FALSE(interior->activeSelf());
    EXPECT_TRUE(warnings.empty());
    // With the map already showing there is nothing to leave: the call just adds a warning, the
    // first one of this test.
    DepartmentNavigation::LeaveDepartment();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "\nYou are already in the externs area");
}

TEST_F(Departments, SwapsWaitForTheBlackScreen) {
    auto* fade = world->CreateObject("Black")->AddComponent<BlackScreenTransition>();
    fade->speed = 0.5f;
    bool welcomed = false;
    // Stands in for the timed welcome talk and records that it was started; showDepartmentTutorial
    // asks for it on entering.
    test_support::BindConversations(*world)->welcomerTimed = [&] { welcomed = true; };
    building->showDepartmentTutorial = true;
    Frames(1);
    building->Enter();
    // Five frames of 0.02 s are 0.1 s, too early for the swap; the 30 frames after them bring it
    // to 0.7 s, by when it must have happened. Leaving is checked with the same two waits.
    Frames(5);
    EXPECT_TRUE(map->activeSelf()) << "not black yet";
    Frames(30);
    EXPECT_FALSE(map->activeSelf());
    EXPECT_TRUE(interior->activeSelf());
    EXPECT_TRUE(welcomed);
    DepartmentNavigation::LeaveDepartment();
    Frames(5);
    EXPECT_TRUE(interior->activeSelf());
    Frames(30);
    EXPECT_TRUE(map->activeSelf());
    EXPECT_FALSE(interior->activeSelf());
}

}  // namespace
}  // namespace game
