/*
 * Runs tables that produce coins or popularity over time and checks their output, rewards, upgrade
 * prices and daily missions. Tables are bought by kind name, so the kinds are registered before
 * any purchase. Upgrades are either paid for through Purchase() or set through SetLevel(), and a
 * frame then lets the table take over the new values. Counted statistics go through the data
 * middleware and are flushed before they are read from the player store.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "game/core/calendar/DateEventHandler.h"
#include "game/core/store/Player.h"
#include "game/tables/TableKeys.h"
#include "game/tables/framework/TableUpgradePurchase.h"
#include "game/tables/service/ServiceKinds.h"
#include "game/tables/service/TCryptoCurrencyMiner.h"
#include "game/tables/service/TPromoter.h"
#include "game/tables/upgrades/UpgradeEntry.h"
#include "tests/game/tables/TableFixture.h"

using namespace game;

namespace {

class ProductionTableTest : public game::test::TableFixture {
  protected:
    using Bubbles = std::vector<std::pair<std::string, int>>;

    void SetUp() override {
        TableFixture::SetUp();
        ServiceKinds::Register();
        // The mined counter needs a receiver in the fixture's middleware. The last test checks
        // that OnInitGame arranges the same for a scene's own middleware.
        stats->AddDataReceiver(TableKeys::kMinedCryptocurrency.name());
    }

    template <typename T>
    T* BuyKind(const char* kind, const char* id = "AccountingTable1") {
        TableBehaviour* table = Buy(kind, id);
        Frames(1);  // started: its upgrades are written
        // The cast gives null for another kind as well as for a failed purchase, so callers assert
        // on the result first.
        return dynamic_cast<T*>(table);
    }
    // Buys one level with enough money and gives what it cost.
    int Purchase(TableBehaviour& table, const char* title) {
        // The balance is overwritten and not topped up, so the cost is simply the difference from
        // 1000000. Money a test held before is lost.
        Player::SetMoney(1000000);
        EXPECT_TRUE(TableUpgradePurchase::Buy(table, title)) << title;
        return 1000000 - Player::GetMoney();
    }
    void SetLevel(TableBehaviour& table, const char* title, int value) {
        // GetUpgrade() hands out a value to edit, and the change counts only once it is written
        // back as JSON. No money is taken and no price is checked.
        TableUpgrade u = table.GetUpgrade(title);
        u.value = value;
        table.UpdateUpgrade(u.GetTextJSON());
    }
    int Xp() { return Player::GetInt("stats_total_xp", 0); }
    // Seconds of play in frames of the fixture.
    void Seconds(float s) { Frames(static_cast<int>(s / kFrame)); }
    // A whole cycle of `s` seconds from a counter at 0: the check sees the last step one frame later.
    void Cycle(TableBehaviour& table, float s) {
        table.counter = 0.f;
        Seconds(s);
        Frames(1);
    }
};

TEST_F(ProductionTableTest, MinerMinesEveryMinuteWithItsRewards) {
    auto* miner = BuyKind<TCryptoCurrencyMiner>("TCryptoCurrencyMiner");
    ASSERT_NE(miner, nullptr);
    const int xp = Xp();
    // One second short of the minute must give nothing; the next second completes the cycle. The
    // frame already run by BuyKind() takes the place of the extra one in Cycle().
    Seconds(59.f);
    EXPECT_EQ(Player::GetBitcoin(), 0);
    Seconds(1.f);
    stats->Flush();
    EXPECT_EQ(Player::GetBitcoin(), 1);
    EXPECT_EQ(Player::Get(TableKeys::kMinedCryptocurrency), 1);
    EXPECT_EQ(Xp() - xp, 2);
    // The figures shown in the bubbles are separate from the amounts granted: the XP bubble says 6
    // while the XP total grows by 2.
    EXPECT_EQ(bubbles, (Bubbles{{"XPTouchParticle", 6}, {"PopTouchParticle", 200}, {"MoneyTouchParticle", 20}}));
}

TEST_F(ProductionTableTest, MinerCpuHalvesTheCycleAndGpuRaisesTheCoinsUntilFull) {
    auto* miner = BuyKind<TCryptoCurrencyMiner>("TCryptoCurrencyMiner");
    ASSERT_NE(miner, nullptr);
    EXPECT_EQ(Purchase(*miner, "CPU"), 700);
    Frames(1);
    EXPECT_EQ(miner->maxTime, 30.f);

    struct Step {
        int cost, gpu, coins;
    };
    // The last step stops at the top level, 100, not 110.
    const Step steps[] = {{600, 30, 3}, {1200, 50, 5}, {2400, 70, 7}, {4800, 90, 9}, {9600, 100, 10}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.gpu);
        EXPECT_EQ(Purchase(*miner, "GPU"), s.cost);
        EXPECT_EQ(miner->GetUpgradeValueOnly("GPU"), s.gpu);
        // The balance before each cycle is subtracted because coins from earlier steps stay with
        // the player.
        const int before = Player::GetBitcoin();
        Cycle(*miner, 30.f);
        EXPECT_EQ(miner->multiplier, s.coins);
        EXPECT_EQ(Player::GetBitcoin() - before, s.coins);
    }
    const TableUpgrade gpu = miner->GetUpgrade("GPU");
    EXPECT_FALSE(TableUpgradePurchase::CanBuy(gpu));
    EXPECT_EQ(UpgradeEntry::PriceText(gpu), "Full");
    stats->Flush();
    // The statistic covers all five cycles, 34 coins in total, and is complete only after the
    // flush.
    EXPECT_EQ(Player::Get(TableKeys::kMinedCryptocurrency), 3 + 5 + 7 + 9 + 10);
}

TEST_F(ProductionTableTest, PromoterEarnsItsLabelledPopularityAndMultiplies) {
    auto* promoter = BuyKind<TPromoter>("TPromoter");
    ASSERT_NE(promoter, nullptr);
    sa::GameObject* box = world->CreateObject("Figure");
    promoter->figureLabel = sa::Handle<sa::Label>(box->AddComponent<sa::Label>());
    // The label is attached to a table that is already running, so it takes a frame to receive its
    // text.
    Frames(1);
    EXPECT_EQ(promoter->figureLabel->text(), "100");

    const int popularity = Player::GetPopularity(), xp = Xp();
    Seconds(60.f);
    EXPECT_EQ(Player::GetPopularity() - popularity, 100);
    EXPECT_EQ(Xp() - xp, 2);
    EXPECT_EQ(bubbles, (Bubbles{{"XPTouchParticle", 6}, {"PopTouchParticle", 100}, {"MoneyTouchParticle", 25}}));

    EXPECT_EQ(Purchase(*promoter, "Multiplier"), 1600);
    EXPECT_EQ(Purchase(*promoter, "Multiplier"), 3200);
    // Two purchases bring the multiplier from 1 to its top level of 3, which turns 100 popularity
    // into 300.
    EXPECT_FALSE(TableUpgradePurchase::CanBuy(promoter->GetUpgrade("Multiplier")));
    Frames(1);
    EXPECT_EQ(promoter->figureLabel->text(), "300");
    const int before = Player::GetPopularity();
    Cycle(*promoter, 60.f);
    EXPECT_EQ(Player::GetPopularity() - before, 300);

    // At the top levels a cycle earns 30000.
    SetLevel(*promoter, "Ad quality", 100);
    SetLevel(*promoter, "Ad highlight", 100);
    Frames(1);
    EXPECT_EQ(promoter->PopularityPerCycle(), 30000);
    EXPECT_EQ(promoter->figureLabel->text(), "30000");
}

TEST_F(ProductionTableTest, PromoterSpeedShortensTheCycle) {
    auto* promoter = BuyKind<TPromoter>("TPromoter");
    ASSERT_NE(promoter, nullptr);
    // The cycle is 60 seconds divided by the level, for example 60 / 4 = 15.
    const float expected[] = {60.f, 30.f, 20.f, 15.f, 12.f};
    for (int level = 1; level <= 5; ++level) {
        SetLevel(*promoter, "Annunciator speed", level);
        Frames(1);
        EXPECT_EQ(promoter->maxTime, expected[level - 1]) << level;
    }
}

TEST_F(ProductionTableTest, DailyCheckUnlocksTheMiningMissionsReached) {
    world->scenes().Register("SampleScene", [](sa::World& w) {
        test_support::BindMissions(w);
        w.CreateObject("Stats")->AddComponent<DataMiddleware>();
        w.CreateObject("Calendar")->AddComponent<DateEventHandler>();
    });
    // This has to run before the scene is loaded, since the receiver is expected on the middleware
    // that the scene creates, not on the fixture's own.
    TCryptoCurrencyMiner::OnInitGame(world->scenes());
    world->scenes().LoadScene("SampleScene");
    auto* sceneStats = world->FindObjectOfType<DataMiddleware>();
    ASSERT_NE(sceneStats, nullptr);
    EXPECT_TRUE(sceneStats->Exists(TableKeys::kMinedCryptocurrency.name()));
    // 499 is past every mission in the list and one short of 500, so mine_500m_crypto must stay
    // locked.
    Player::Set(TableKeys::kMinedCryptocurrency, 499);
    // The daily event is fired by hand, which spares the test from playing through a whole day.
    world->FindObjectOfType<DateEventHandler>()->eventPerDay.Invoke();
    for (const char* id : {"get_10_crypto", "mine_20m_crypto", "mine_50m_crypto", "mine_100m_crypto"})
        EXPECT_TRUE(Player::IsUnlocked(id)) << id;
    EXPECT_FALSE(Player::IsUnlocked("mine_500m_crypto"));
}

}  // namespace
