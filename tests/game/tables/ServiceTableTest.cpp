/*
 * Checks tables that act for the player: selling catalogue items, paying for module recharges and
 * counting meteor defences. Subscriptions are ordinary upgrades whose level is set to 1, and each
 * test compares what was subscribed with what must stay untouched. An effect is triggered by a
 * full timed cycle or, for the energizer, by calling its action directly. Results are read from
 * the player store, with a flush first where a count passes through the statistics.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/agency/energy/EEEnergyGenerator.h"
#include "game/agency/energy/EEEnergyGeneratorDialog.h"
#include "game/core/calendar/DateEventHandler.h"
#include "game/core/store/Player.h"
#include "game/tables/TableKeys.h"
#include "game/tables/service/ServiceKinds.h"
#include "game/tables/service/TAntiAsteroid.h"
#include "game/tables/service/TAutoSeller.h"
#include "game/tables/service/TEnergizer.h"
#include "tests/game/tables/TableFixture.h"

using namespace game;

namespace {

class ServiceTableTest : public game::test::TableFixture {
  protected:
    using Bubbles = std::vector<std::pair<std::string, int>>;

    void SetUp() override {
        TableFixture::SetUp();
        ServiceKinds::Register();
        stats->AddDataReceiver(TableKeys::kMeteorDefenses.name());
    }

    template <typename T>
    T* BuyKind(const char* kind, const char* id = "AccountingTable1") {
        TableBehaviour* table = Buy(kind, id);
        Frames(1);
        // Null stands for a failed purchase or a table of another type, so each caller asserts
        // before using it.
        return dynamic_cast<T*>(table);
    }
    void SetLevel(TableBehaviour& table, const char* title, int value) {
        TableUpgrade u = table.GetUpgrade(title);
        // The edited value has no effect until it is written back as JSON. Derived values such as
        // maxTime are read only after another frame.
        u.value = value;
        table.UpdateUpgrade(u.GetTextJSON());
    }
    // One whole cycle of `s` seconds from a counter at 0.
    void Cycle(TableBehaviour& table, float s) {
        table.counter = 0.f;
        // The extra frame is needed because the cycle check sees the last counter step one frame
        // later. The cast would otherwise also round the time down.
        Frames(static_cast<int>(s / kFrame) + 1);
    }
    EEEnergyGenerator* Module(const char* id) {
        auto* m = world->CreateObject(id)->AddComponent<EEEnergyGenerator>();
        m->id = id;
        return m;
    }
    int Xp() { return Player::GetInt("stats_total_xp", 0); }
};

TEST_F(ServiceTableTest, AutoSellerSubscribedToOnePlanetClassSellsExactlyThatCount) {
    auto* seller = BuyKind<TAutoSeller>("TAutoSeller");
    ASSERT_NE(seller, nullptr);
    EXPECT_EQ(seller->maxTime, 30.f);
    SetLevel(*seller, "Sell Planets (A)", 1);
    // The three counts differ, so a sale from the wrong class could not pass for the right one.
    // The other planet class shows that a subscription covers one class and not the whole family.
    Player::Set(CatalogueKeys::CountByName("planet_class_0"), 7);
    Player::Set(CatalogueKeys::CountByName("asteroid_class_3"), 5);
    Player::Set(CatalogueKeys::CountByName("planet_class_1"), 4);
    const int money = Player::GetMoney();
    Cycle(*seller, 30.f);
    EXPECT_EQ(Player::Get(CatalogueKeys::CountByName("planet_class_0")), 0);
    EXPECT_EQ(Player::Get(CatalogueKeys::SoldTotal("planet")), 7);
    // Only a gain is required, so the test does not depend on the price of a planet.
    EXPECT_GT(Player::GetMoney(), money);
    // Nothing it is not subscribed to leaves the catalogue.
    EXPECT_EQ(Player::Get(CatalogueKeys::CountByName("asteroid_class_3")), 5);
    EXPECT_EQ(Player::Get(CatalogueKeys::CountByName("planet_class_1")), 4);
    EXPECT_EQ(Player::Get(CatalogueKeys::SoldTotal("asteroid")), 0);
}

TEST_F(ServiceTableTest, AutoSellerWithoutSubscriptionsSellsNothingAndEfficiencyShortensItsCycle) {
    auto* seller = BuyKind<TAutoSeller>("TAutoSeller");
    ASSERT_NE(seller, nullptr);
    Player::Set(CatalogueKeys::CountByName("asteroid_class_3"), 5);
    Cycle(*seller, 30.f);
    EXPECT_EQ(Player::Get(CatalogueKeys::CountByName("asteroid_class_3")), 5);
    // The cycle is 30 divided by the level in whole seconds, so level 4 gives 7 and not 7.5.
    const float expected[] = {30.f, 15.f, 10.f, 7.f, 6.f};
    for (int level = 1; level <= 5; ++level) {
        SetLevel(*seller, "Efficiency", level);
        Frames(1);
        EXPECT_EQ(seller->maxTime, expected[level - 1]) << level;
    }
}

// Sets up three modules, two covered by the energizer's subscriptions and one merely open in the
// dialog. That separates what the table pays for from what the player is looking at.
class EnergizerTest : public ServiceTableTest {
  protected:
    void SetUp() override {
        ServiceTableTest::SetUp();
        dialog = world->CreateObject("PowerModuleDialog")->AddComponent<EEEnergyGeneratorDialog>();
        star = Module("StarExplorationModule");
        accounting = Module("AccountingModule");
        shown = Module("DefenseModule");
        energizer = BuyKind<TEnergizer>("TEnergizer");
        // A fatal failure here makes the framework skip the test body, so the tests can use the
        // pointer without checking it.
        ASSERT_NE(energizer, nullptr);
        SetLevel(*energizer, "Dep Star Exploration", 1);
        SetLevel(*energizer, "Accounting Department", 1);
        // The player has the defence module open in the dialog.
        dialog->energyGenerator = sa::Handle<EEEnergyGenerator>(shown);
        // Half empty, so each recharge has a price.
        for (EEEnergyGenerator* m : {star, accounting, shown}) m->capacity = m->defaultCapacity / 2;
    }
    EEEnergyGeneratorDialog* dialog = nullptr;
    EEEnergyGenerator *star = nullptr, *accounting = nullptr, *shown = nullptr;
    TEnergizer* energizer = nullptr;
};

TEST_F(EnergizerTest, PaysEachSubscribedRechargeOnceAndLeavesTheDialogsModule) {
    // Both prices are read before the action, because they depend on the capacity that a recharge
    // changes. A price of 0 would make the payment check meaningless, hence the assertion.
    const int starPrice = dialog->GetChargePrice(*star), accountingPrice = dialog->GetChargePrice(*accounting);
    ASSERT_GT(starPrice, 0);
    Player::SetMoney(100000);
    energizer->Action();
    EXPECT_EQ(Player::GetMoney(), 100000 - starPrice - accountingPrice);
    EXPECT_TRUE(star->Charge());
    EXPECT_TRUE(accounting->Charge());
    EXPECT_FALSE(shown->Charge());
    // The dialog also supplies the prices, so the action must leave it on the module the player
    // opened.
    EXPECT_EQ(dialog->energyGenerator.get(), shown);
}

TEST_F(EnergizerTest, StarExplorationIsPaidFirstAndAFailedPaymentLetsTheNextBeTried) {
    const int starPrice = dialog->GetChargePrice(*star);
    // With exactly one price in hand the order becomes visible: the money must go to star
    // exploration and reach 0, and the failed second payment must neither push it below 0 nor
    // start a charge.
    Player::SetMoney(starPrice);  // enough for the first recharge only
    energizer->Action();
    EXPECT_EQ(Player::GetMoney(), 0);
    EXPECT_TRUE(star->Charge());
    EXPECT_FALSE(accounting->Charge());
    EXPECT_EQ(dialog->energyGenerator.get(), shown);
}

TEST_F(EnergizerTest, CycleGivesItsBubbles) {
    Player::SetMoney(100000);
    Cycle(*energizer, 60.f);
    // The comparison covers the whole list, so an XP bubble from this table would fail it.
    EXPECT_EQ(bubbles, (Bubbles{{"PopTouchParticle", 35}, {"MoneyTouchParticle", 20}}));
}

TEST_F(ServiceTableTest, DefenceCountsOnlyWithTheServiceButAlwaysRewards) {
    auto* defence = BuyKind<TAntiAsteroid>("TAntiAsteroid", "AtmosphericDefenseTable1");
    ASSERT_NE(defence, nullptr);
    sa::GameObject* sign = world->CreateObject("RequireService");
    defence->requireService = sign->handle();
    // Level 3 makes a counted cycle worth three defences, which keeps the expected count apart
    // from a plain one per cycle.
    SetLevel(*defence, "Double Discovery", 3);
    const int xp = Xp();
    Cycle(*defence, 30.f);
    stats->Flush();
    EXPECT_TRUE(sign->activeSelf());
    // The flush has already run, so zeros here mean that nothing was counted and not that a count
    // is still waiting. XP and bubbles are still given without the service.
    EXPECT_EQ(Player::Get(TableKeys::kMeteorDefenses), 0);
    EXPECT_EQ(Player::Get(TableKeys::kMeteorDefensesTotal), 0);
    EXPECT_EQ(bubbles, (Bubbles{{"XPTouchParticle", 4}, {"PopTouchParticle", 100}, {"MoneyTouchParticle", 30}}));
    EXPECT_EQ(Xp() - xp, 1);

    // The same table goes on with the service unlocked, so the next cycle must hide the sign and
    // add 3 to both counters.
    Player::UnlockItem(TableKeys::kMeteorDefenseService);
    Cycle(*defence, 30.f);
    stats->Flush();
    EXPECT_FALSE(sign->activeSelf());
    EXPECT_EQ(Player::Get(TableKeys::kMeteorDefenses), 3);
    EXPECT_EQ(Player::Get(TableKeys::kMeteorDefensesTotal), 3);
}

TEST_F(ServiceTableTest, DefenceMissionsReadATotalThatTheServicesWithdrawalDoesNotReset) {
    world->scenes().Register("SampleScene", [](sa::World& w) {
        test_support::BindMissions(w);
        w.CreateObject("Stats")->AddComponent<DataMiddleware>();
        w.CreateObject("Calendar")->AddComponent<DateEventHandler>();
    });
    // The call comes before the scene is loaded, so that the scene's own middleware ends up with
    // the receiver checked below.
    TAntiAsteroid::OnInitGame(world->scenes());
    world->scenes().LoadScene("SampleScene");
    auto* sceneStats = world->FindObjectOfType<DataMiddleware>();
    ASSERT_NE(sceneStats, nullptr);
    EXPECT_TRUE(sceneStats->Exists(TableKeys::kMeteorDefenses.name()));
    // 45 defended in all, of which the service already paid for all but 5.
    Player::Set(TableKeys::kMeteorDefensesTotal, 45);
    Player::Set(TableKeys::kMeteorDefenses, 5);
    // Firing the daily event directly runs the mission check without waiting for the calendar.
    world->FindObjectOfType<DateEventHandler>()->eventPerDay.Invoke();
    for (const char* id : {"buy_defend_10_asteroid", "buy_defend_20_asteroid", "buy_defend_40_asteroid"})
        EXPECT_TRUE(Player::IsUnlocked(id)) << id;
    EXPECT_FALSE(Player::IsUnlocked("buy_defend_80_asteroid"));
}

}  // namespace
