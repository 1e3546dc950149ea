/*
 * Buys agency upgrades through their offers and checks the label, the purchase itself and the
 * effect of each upgrade elsewhere in the game. An offer is a small row of objects wired to a
 * press button; a purchase takes the price, unlocks the upgrade's code in the player's store,
 * opens the announcement and calls the buy event. The effect tests measure a value, buy the
 * upgrade with Own, and measure again. The link between purchase and effect is the unlocked code,
 * so the codes here must match the ones the game looks up.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/agency/bonus/BonusKeys.h"
#include "game/agency/bonus/GameUpgradeButton.h"
#include "game/agency/services/ASInternetService.h"
#include "game/agency/services/ASMeteorDefense.h"
#include "game/agency/services/ServiceKeys.h"
#include "game/core/PlayerTestStore.h"
#include "game/core/translation/Translation.h"
#include "game/discoveries/ShopManager.h"
#include "game/goals/missions/MissionBook.h"
#include "game/presentation/buttons/PressButton.h"
#include "game/tables/framework/TableUpgrade.h"
#include "game/tables/framework/TableUpgradePurchase.h"

namespace game {
namespace {

// One upgrade offer with its button, price label, picture and the announcement it opens.
class AgencyUpgradeTest : public test::PlayerTestStore {
  protected:
    void SetUp() override {
        test::PlayerTestStore::SetUp();
        Translation::LoadFromText(R"({"en-US": {"a": "Enabled", "b": "Lvl."}})");
        world = std::make_unique<sa::World>();
        test_support::BindMissions(*world);
        // Warnings and purchases are collected in lists, so a test can also show that nothing was
        // reported.
        economy().showWarning = [this](const std::string& text) { warnings.push_back(text); };
        announcement = world->CreateObject("NewUpgrade");
        announcement->AddComponent<sa::Animator>();
        shown = announcement->AddComponent<sa::Image>();
        // The announcement starts hidden, so finding it active later proves that a purchase opened
        // it.
        announcement->SetActive(false);
        world->Frame(0.f);
    }
    void TearDown() override {
        // The world is destroyed before the player store beneath it is torn down.
        world.reset();
        test::PlayerTestStore::TearDown();
    }

    GameUpgradeButton* Offer(const std::string& code, std::int32_t price, std::int32_t level) {
        sa::GameObject* row = world->CreateObject(code);
        auto* offer = row->AddComponent<GameUpgradeButton>();
        // The last value is the format flag: with it the label shows 150k, without it 150000.
        offer->upgrade = {code, price, level, true};
        offer->pressButton = sa::Handle<PressButton>(world->CreateObject("Buy", row)->AddComponent<PressButton>());
        offer->priceText = sa::Handle<sa::Label>(world->CreateObject("Price", row)->AddComponent<sa::Label>());
        sa::Image* icon = world->CreateObject("Icon", row)->AddComponent<sa::Image>();
        // The picture's name is made from the code, so the test can tell whose icon the
        // announcement took over.
        icon->SetSprite("upg_" + code);
        offer->icon = sa::Handle<sa::Image>(icon);
        offer->newUpgradeDialog = announcement->handle();
        offer->newUpgradeDialogIcon = sa::Handle<sa::Image>(shown);
        offer->eventOnBuy.AddListener([this, code] { bought.push_back(code); });
        // The handles and the listener are in place before this frame runs, so the offer starts
        // with its parts complete.
        world->Frame(0.f);
        return offer;
    }
    // Buys the upgrade through its offer, with money and level to spare, and leaves the balance at
    // `money`.
    void Own(const std::string& code, std::int32_t money) {
        Player::SetLevel(20);
        Player::SetMoney(1000000);
        GameUpgradeButton* offer = Offer(code, 1000, 1);
        offer->pressButton->onClick.Invoke();
        // A failure here ends only this helper; the calling test goes on.
        ASSERT_TRUE(Player::IsUnlocked(code));
        // The balance is set last, so neither the price of 1000 nor anything a purchase may pay
        // out shows up in the caller's sums.
        Player::SetMoney(money);
    }
    std::string Label(GameUpgradeButton* offer) {
        // A frame has to pass before the label is read, because the text follows changes in the
        // store only when the offer is updated.
        world->Frame(0.f);
        return offer->priceText->text();
    }

    std::unique_ptr<sa::World> world;
    sa::GameObject* announcement = nullptr;
    sa::Image* shown = nullptr;
    std::vector<std::string> warnings, bought;
};

TEST_F(AgencyUpgradeTest, TheLabelShowsTheLevelNeededThenThePriceThenEnabled) {
    GameUpgradeButton* offer = Offer("GreaterXP", 150000, 7);
    // The label looks at ownership first, then at the level, and only then shows the price. Level
    // 6 is one short of the 7 needed.
    Player::SetLevel(6);
    EXPECT_EQ(Label(offer), "Lvl. 7");
    Player::SetLevel(7);
    EXPECT_EQ(Label(offer), "150k");
    offer->upgrade.format = false;
    EXPECT_EQ(Label(offer), "150000");
    Player::UnlockItem("GreaterXP");
    EXPECT_EQ(Label(offer), "Enabled");
}

TEST_F(AgencyUpgradeTest, ATapBuysOnlyWhatIsAffordableAtTheLevelAndNotYetOwned) {
    struct Case {
        const char* what;
        std::int32_t money, level;
        bool owned, buys;
    } cases[] = {
        {"affordable", 20000, 3, false, true},      {"exactly the price", 20000, 3, false, true},
        {"one short", 19999, 9, false, false},      {"level too low", 90000, 2, false, false},
        {"owned already", 90000, 9, true, false},
    };
    // The store carries over between cases, so each one sets money, level and ownership anew; the
    // first purchase would otherwise leave the upgrade owned for the rest.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Player::SetMoney(c.money);
        Player::SetLevel(c.level);
        if (c.owned)
            Player::UnlockItem("Upgrade5Off");
        else
            Player::LockItem("Upgrade5Off");
        GameUpgradeButton* offer = Offer("Upgrade5Off", 20000, 3);
        EXPECT_EQ(offer->GetCanBuy(), c.buys);
        offer->pressButton->onClick.Invoke();
        // A purchase takes exactly 20000, which leaves 0 in the buying cases. A refused tap leaves
        // the balance as it was, even at 19999.
        EXPECT_EQ(Player::GetMoney(), c.buys ? c.money - 20000 : c.money);
        EXPECT_TRUE(Player::IsUnlocked("Upgrade5Off") == (c.owned || c.buys));
        EXPECT_TRUE(warnings.empty());  // a refused tap says nothing
        world->Destroy(&offer->gameObject());
        // Lets the removal of the old offer take effect before the next case creates one with the
        // same code.
        world->Frame(0.f);
    }
}

TEST_F(AgencyUpgradeTest, TheFirstPurchaseIsAnnouncedCountedAndCompletesItsMission) {
    // The missions must be set before the purchase, or there would be no Mission9 for it to
    // complete.
    MissionBook::SetMissions();
    Player::SetMoney(100000);
    Player::SetLevel(5);
    GameUpgradeButton* offer = Offer("NegativeFunds", 50000, 4);
    offer->Unlock();
    EXPECT_TRUE(Player::IsUnlocked("NegativeFunds"));
    EXPECT_TRUE(announcement->activeSelf());
    EXPECT_EQ(shown->sprite(), "upg_NegativeFunds");
    EXPECT_EQ(bought, std::vector<std::string>{"NegativeFunds"});
    EXPECT_TRUE(Player::IsUnlocked("Mission9_unlocked"));
    EXPECT_EQ(Player::Get(BonusKeys::kTotalAgencyUpgrades), 1);
    // Mission9 paid its reward on top of what was left.
    EXPECT_GT(Player::GetMoney(), 50000);
    // Taken after the mission's reward, so the second Unlock is measured against the settled
    // balance.
    const std::int32_t after = Player::GetMoney();

    offer->Unlock();  // bought once, it stays
    EXPECT_EQ(Player::GetMoney(), after);
    EXPECT_EQ(Player::Get(BonusKeys::kTotalAgencyUpgrades), 1);
    EXPECT_EQ(bought.size(), 1u);

    Player::SetMoney(1000000);
    // A different upgrade raises the count, which shows that the repeated call above was refused
    // for being owned already.
    Offer("GreaterXP", 150000, 1)->Unlock();
    EXPECT_EQ(Player::Get(BonusKeys::kTotalAgencyUpgrades), 2);
}

// Each upgrade bought through its offer, seen where the game reads it.
TEST_F(AgencyUpgradeTest, NegativeFundsLetsAPurchaseGoBelowZero) {
    bool paid = false;
    Player::SetMoney(100);
    // The first try shows that 500 is refused at a balance of 100. After the purchase the same
    // call goes through and leaves 100 - 500 = -400.
    Player::Transaction(500, [&] { paid = true; }, {});
    EXPECT_FALSE(paid);
    Own("NegativeFunds", 100);
    Player::Transaction(500, [&] { paid = true; }, {});
    EXPECT_TRUE(paid);
    EXPECT_EQ(Player::GetMoney(), -400);
}

TEST_F(AgencyUpgradeTest, GreaterXPDoublesTheExperienceEarned) {
    Player::SetLevel(10);
    Player::AddtXP(30, {}, false, false);
    EXPECT_EQ(Player::GetXP(), 30);
    Own("GreaterXP", 0);
    // Read after Own, so that experience gained up to and through the purchase does not count as
    // part of the doubled 60.
    const std::int32_t before = Player::GetXP();
    Player::AddtXP(30, {}, false, false);
    EXPECT_EQ(Player::GetXP() - before, 60);
}

TEST_F(AgencyUpgradeTest, Upgrade5OffTakesFivePercentOffTableUpgrades) {
    TableUpgrade u;
    u.title = "Efficiency";
    u.price = u.newPrice = 1000;
    u.max = 10;
    EXPECT_EQ(TableUpgradePurchase::Cost(u), 2000);
    Own("Upgrade5Off", 0);
    // Five percent of 2000 is 100, which leaves 1900.
    EXPECT_EQ(TableUpgradePurchase::Cost(u), 1900);
}

TEST_F(AgencyUpgradeTest, GreaterValuationRaisesWhatASaleBrings) {
    Player::SetInt("planet_class_0", 7);
    Player::SetMoney(0);
    ShopManager::SellStarLiteMethod("planet_class_0");
    EXPECT_EQ(Player::GetMoney(), 7 * 400);
    Own("GreaterValuation", 0);
    // The stock is set to 7 again and Own leaves the balance at 0, so the second sale stands
    // alone: 7 * 440 = 3080 against 7 * 400 = 2800 before.
    Player::SetInt("planet_class_0", 7);
    ShopManager::SellStarLiteMethod("planet_class_0");
    EXPECT_EQ(Player::GetMoney(), 7 * 440);
}

TEST_F(AgencyUpgradeTest, TheServiceUpgradesRaiseTheDailyAmounts) {
    // Two satellites without records (s = 1): 50 a satellite a day, 80 with the upgrade.
    Player::Set(ServiceKeys::kInternetSatellites, 2);
    EXPECT_EQ(ASInternetService::GetAmountPerDay(), 100);
    // The key the service reads is used as the offer's code, so the purchase alone raises the
    // amount from 2 * 50 to 2 * 80.
    Own(ServiceKeys::kGreaterInternetRevenue, 0);
    EXPECT_EQ(ASInternetService::GetAmountPerDay(), 160);
    // Three meteors defended: 1500 each, 1700 with the upgrade.
    Player::Set(ServiceKeys::kMeteorDefenses, 3);
    EXPECT_EQ(ASMeteorDefense::GetAmountPerDay(), 4500);
    Own(ServiceKeys::kGreaterDefenseRevenue, 0);
    EXPECT_EQ(ASMeteorDefense::GetAmountPerDay(), 5100);
}

}  // namespace
}  // namespace game
