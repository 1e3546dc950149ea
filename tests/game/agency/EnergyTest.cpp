/*
 * Checks how energy modules charge, save and grow, and how the dialog sells upgrades and recharges
 * for them. The dialog works on the module last passed to Show, while the modules keep charge,
 * capacity and price exponent in the player store under keys that end in their id. Adverts are
 * replaced by a stored callback, so a test decides what happens between starting an advert and
 * finishing it. Tests call Build themselves, after storing any values the modules should find when
 * they start.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/ui/Bar.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/agency/energy/EEEnergyGenerator.h"
#include "game/agency/energy/EEEnergyGeneratorDialog.h"
#include "game/core/PlayerTestStore.h"
#include "game/presentation/buttons/PressButton.h"

namespace game {
namespace {

// Two departments' modules and the dialog, with adverts that wait until the test finishes them.
class Energy : public test::PlayerTestStore {
  protected:
    void SetUp() override { test::PlayerTestStore::SetUp(); }
    void TearDown() override {
        world.reset();
        test::PlayerTestStore::TearDown();
    }

    void Build() {
        world = std::make_unique<sa::World>();
        star = Module("StarExplorationModule");
        alien = Module("AlienModule");
        sa::GameObject* host = world->CreateObject("DialogHost");
        dialog = host->AddComponent<EEEnergyGeneratorDialog>();
        sa::GameObject* panel = world->CreateObject("Panel", host);
        dialog->dialog = panel->handle();
        dialog->bar = sa::Handle<sa::Bar>(world->CreateObject("Bar", panel)->AddComponent<sa::Bar>());
        dialog->mAhCapacity =
            sa::Handle<sa::Label>(world->CreateObject("mAh", panel)->AddComponent<sa::Label>());
        dialog->upgradeTextPrice =
            sa::Handle<sa::Label>(world->CreateObject("UpgradePrice", panel)->AddComponent<sa::Label>());
        dialog->rechargeTextPrice =
            sa::Handle<sa::Label>(world->CreateObject("RechargePrice", panel)->AddComponent<sa::Label>());
        dialog->rechargeButton =
            sa::Handle<PressButton>(world->CreateObject("Recharge", panel)->AddComponent<PressButton>());
        // Keeps the callback instead of running it. An empty advert therefore means that none was
        // requested, and calling it plays the part of the advert ending.
        dialog->watchAdvert = [this](EEEnergyGeneratorDialog::Callback cb) { advert = std::move(cb); };
        panel->SetActive(false);
        // The first frame starts the modules, which read or store their capacity; ids and dialog
        // links have to be set by then.
        Frames(1);
    }
    EEEnergyGenerator* Module(const std::string& id) {
        auto* m = world->CreateObject(id)->AddComponent<EEEnergyGenerator>();
        m->id = id;
        return m;
    }
    void Frames(int n, float dt = 0.02f) {
        for (int i = 0; i < n; ++i) world->Frame(dt);
    }
    std::string Text(const sa::Handle<sa::Label>& l) {
        Frames(1);
        return l->text();
    }
    // Falls back to 1.4, the exponent of a module that was never upgraded, so it can be read
    // before anything is stored.
    float Exponent(const std::string& id) {
        return Player::GetFloat(EEEnergyGeneratorDialog::KEY_CAPACITY_EXPOENT + id, 1.4f);
    }

    std::unique_ptr<sa::World> world;
    EEEnergyGenerator *star = nullptr, *alien = nullptr;
    EEEnergyGeneratorDialog* dialog = nullptr;
    EEEnergyGeneratorDialog::Callback advert;
};

TEST_F(Energy, FirstStartStoresTheCapacityAndShowsTheModuleFull) {
    // One module has a stored capacity and the other none: the stored 10050000 must survive the
    // start, while the other gets 10000000 written for it.
    Player::SetInt("prop_generator_capacity_AlienModule", 10050000);
    Build();
    EXPECT_EQ(Player::GetInt("prop_generator_capacity_StarExplorationModule", 0), 10000000);
    dialog->Show(*star);
    EXPECT_EQ(Text(dialog->mAhCapacity), "10000000/10000000mAh");
    EXPECT_FLOAT_EQ(dialog->bar->fraction(), 1.f);
    // A full module has nothing to recharge, so the price is 0 and the button is disabled.
    EXPECT_EQ(Text(dialog->rechargeTextPrice), "0");
    EXPECT_FALSE(dialog->rechargeButton->enabled);
    dialog->Show(*alien);
    EXPECT_EQ(Text(dialog->mAhCapacity), "10050000/10050000mAh");
    EXPECT_EQ(EEEnergyGenerator::FindEnergyModuleByID("AlienModule"), alien);
    EXPECT_EQ(EEEnergyGenerator::FindCachedEnergyModuleByID("AlienModule"), alien);
    EXPECT_EQ(EEEnergyGenerator::FindEnergyModuleByID("NoModule"), nullptr);
}

TEST_F(Energy, ARechargeOnAFullModuleEndsAtTheNextFrame) {
    Build();
    star->SetCharge(false);  // any value starts one
    EXPECT_TRUE(star->Charge());
    EXPECT_TRUE(Player::IsUnlocked("prop_charge_StarExplorationModule"));
    Frames(1);
    EXPECT_FALSE(star->Charge());
    EXPECT_FALSE(Player::IsUnlocked("prop_charge_StarExplorationModule"));
}

TEST_F(Energy, AHiddenModuleKeepsChargingAndSaving) {
    Build();
    // Shown modules are refilled on each frame, which would hide the charging steps; an inactive
    // one can be watched as it fills.
    star->gameObject().SetActive(false);  // its department is hidden: nothing holds it full
    star->capacity = 100;
    star->SetCharge(true);
    Frames(3);
    // Each frame adds 200000, so three frames make 600100, and the store already holds the same
    // number without waiting for the timer.
    EXPECT_EQ(star->capacity, 100 + 3 * 200000);
    EXPECT_EQ(Player::GetInt("prop_energy_StarExplorationModule", 0), 100 + 3 * 200000);
    star->capacity = -7;
    // Sets the field directly, because SetCharge would start a charge whatever value it is given.
    star->charge = false;
    // 60 frames of 0.02 s are 1.2 s, enough to pass the one-second timer once.
    Frames(60);
    EXPECT_EQ(Player::GetInt("prop_energy_StarExplorationModule", -1), 0) << "the 1 s timer clamps and saves";
    // 2e10 does not fit a 32-bit int, so the sum has to be limited before it is converted; the
    // result is the full capacity, not a wrapped number.
    star->IncreaseCharge(2e10f);
    EXPECT_EQ(star->capacity, 10000000);
    star->gameObject().SetActive(true);
    star->capacity = 5;
    Frames(1);
    EXPECT_EQ(star->capacity, 10000000) << "shown: held full";
}

TEST_F(Energy, CapacityStepsPriceUpToMax) {
    Player::SetMoney(2000000000);
    Build();
    dialog->Show(*star);
    EXPECT_EQ(Text(dialog->upgradeTextPrice), "131");
    dialog->Upgrade();
    EXPECT_EQ(Player::GetMoney(), 2000000000 - 131);
    EXPECT_FLOAT_EQ(Exponent("StarExplorationModule"), 1.6f);
    EXPECT_EQ(Text(dialog->upgradeTextPrice), "151");
    EXPECT_EQ(Text(dialog->mAhCapacity), "10050000/10050000mAh");
    // With the upgrade above, this makes 97 steps. The 98th, after the loop, reaches the maximum:
    // 10000000 + 98 * 50000 = 14900000.
    for (int step = 2; step < 98; ++step) {
        ASSERT_FALSE(dialog->IsMax()) << step;
        dialog->Upgrade();
    }
    EXPECT_EQ(dialog->GetUpgradePrice(),
              EEEnergyGeneratorDialog::CalculatePrice(50, Exponent("StarExplorationModule")));
    dialog->Upgrade();
    EXPECT_EQ(Text(dialog->upgradeTextPrice), "Max");
    EXPECT_EQ(Player::GetInt("prop_generator_capacity_StarExplorationModule", 0), 14900000);
    const int money = Player::GetMoney();
    // Neither way of upgrading may do anything at the maximum: no money is taken and no advert is
    // requested.
    dialog->Upgrade();
    dialog->UpgradeWatchAd();
    EXPECT_FALSE(advert) << "no advert is offered at the maximum";
    EXPECT_EQ(Player::GetMoney(), money);
    EXPECT_EQ(star->defaultCapacity, 14900000);
    EXPECT_EQ(Player::GetInt("prop_generator_capacity_AlienModule", 0), 10000000);
}

// The price uses the stored exponent as it is, 1.0 giving 100, but the step starts from the floor:
// 1.4 + 0.2 = 1.6, not 1.2.
TEST_F(Energy, AStoredExponentBelowTheFloorIsRaisedByTheNextStep) {
    Player::SetFloat("prop_generator_capacity_expoent_AlienModule", 1.f);
    Player::SetMoney(1000);
    Build();
    dialog->Show(*alien);
    EXPECT_EQ(dialog->GetUpgradePrice(), 100);
    dialog->Upgrade();
    EXPECT_FLOAT_EQ(Exponent("AlienModule"), 1.6f);
}

TEST_F(Energy, PricesNeverTurnNegative) {
    struct Case {
        std::int32_t price;
        float exponent;
        std::int32_t expected;
    };
    // The finite results fit the price times 2 to the exponent, cut to a whole number: 50 * 2^1.4
    // is 131.9, giving 131. 50 * 2^40 is far beyond 32 bits, so it stops at the largest int, as
    // infinity and NaN do.
    const Case cases[] = {
        {50, 1.4f, 131},
        {50, 1.6f, 151},
        {100, 0.f, 100},
        {50, 40.f, std::numeric_limits<std::int32_t>::max()},
        {50, std::numeric_limits<float>::infinity(), std::numeric_limits<std::int32_t>::max()},
        {50, std::nanf(""), std::numeric_limits<std::int32_t>::max()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EEEnergyGeneratorDialog::CalculatePrice(c.price, c.exponent), c.expected) << c.exponent;
}

TEST_F(Energy, AnAdvertStepRaisesTheModuleChosenWhenItStarted) {
    Build();
    struct Case {
        const char* name;
        std::function<void()> meanwhile;
    };
    const Case cases[] = {
        {"dialog closed", [this] { dialog->Hide(); }},
        {"another module shown", [this] { dialog->Show(*alien); }},
    };
    int steps = 0;
    for (const Case& c : cases) {
        dialog->Show(*star);
        dialog->UpgradeWatchAd();
        ASSERT_TRUE(advert) << c.name;
        c.meanwhile();
        // Empties the slot before running the callback, so the ASSERT_TRUE of the next case can
        // pass only on a newly requested advert.
        std::exchange(advert, {})();
        ++steps;
        EXPECT_EQ(star->defaultCapacity, 10000000 + steps * 50000) << c.name;
        EXPECT_EQ(alien->defaultCapacity, 10000000) << c.name;
        EXPECT_EQ(Player::GetMoney(), 0) << c.name;
    }
    // Two advert steps of 0.2 on top of 1.4; the module shown in the meantime keeps its starting
    // value.
    EXPECT_FLOAT_EQ(Exponent("StarExplorationModule"), 1.8f);
    EXPECT_FLOAT_EQ(Exponent("AlienModule"), 1.4f);
}

TEST_F(Energy, AnAdvertRechargeGoesToTheModuleShownWhenItStarted) {
    Build();
    dialog->Show(*alien);
    dialog->RechargeWatchAds();
    dialog->Show(*star);
    // No frame runs after this, because a full module would end its recharge on the next one and
    // Charge would read false.
    std::exchange(advert, {})();
    EXPECT_TRUE(alien->Charge());
    EXPECT_FALSE(star->Charge());
    EXPECT_TRUE(Player::IsUnlocked("tutorial_energy_complete"));
}

}  // namespace
}  // namespace game
