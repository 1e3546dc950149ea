/*
 * Checks corporations from their arithmetic up to the town where they are bought. The first tests
 * call the rules directly with fixed figures, limits and a seeded random walk. The town fixture
 * then builds plots, a buying dialog, a commission table and news in the current world. A purchase
 * goes from a chosen plot through an offer's button into the player store, and the building, the
 * revenue pot and a later restart are checked against the stored values. The last test ranks
 * companies by popularity and pays the player a share of an owned company's gains.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "engine/util/Random.h"
#include "game/agency/corporations/CheckCommissions.h"
#include "game/agency/corporations/CorporationBuilding.h"
#include "game/agency/corporations/CorporationBuyButton.h"
#include "game/agency/corporations/CorporationKeys.h"
#include "game/agency/corporations/CorporationListOrder.h"
#include "game/agency/corporations/CorporationPopularityPanel.h"
#include "game/agency/corporations/CorporationRules.h"
#include "game/agency/corporations/CorporationSlot.h"
#include "game/agency/corporations/CorporationTownDialog.h"
#include "game/agency/news/News.h"
#include "game/core/CoreKeys.h"
#include "game/core/PlayerTestStore.h"
#include "game/core/signals/IMissionSignal.h"
#include "game/presentation/buttons/PressButton.h"
#include "game/presentation/tags/MultiTag.h"

namespace game {
namespace {

using R = CorporationRules;

// The expected numbers are worked out by hand and written as literals, so a change of rounding in
// the rules shows up here.
TEST(CorporationRulesTest, TheFiguresOfCommissionsUpgradesAndShares) {
    struct Case {
        std::int32_t commission, level, earns, upgradePrice;
    };
    // A corporation with commission 100, through its commission upgrade levels.
    for (const Case& c : {Case{100, 0, 100, 264}, Case{100, 4, 120, 273}, Case{100, 52, 360, 388},
                          Case{1, 0, 1, 2}, Case{6000, 48, 20400, 22752}}) {
        // The earnings fit 5 percent of the base per level: 6000 at level 48 is 6000 * 3.4 =
        // 20400.
        EXPECT_EQ(R::Commission(c.commission, c.level), c.earns) << c.commission << " at " << c.level;
        // The prices fit 2.64 times the base plus 0.024 times the base per level, rounded down:
        // 100 at level 4 is 264 + 9.6 = 273.6, so 273.
        EXPECT_EQ(R::CommissionUpgradePrice(c.level, c.commission), c.upgradePrice) << c.commission << " at " << c.level;
    }
    // Bought for 50000: the popularity upgrade at levels 1 and 3.
    EXPECT_EQ(R::PopularityUpgradePrice(1, 50000), 1900);
    // Fits a hundredth of the purchase price times 3 to the power of the level, plus 400: 500 * 27
    // + 400 = 13900.
    EXPECT_EQ(R::PopularityUpgradePrice(3, 50000), 13900);
    // The hundredth is rounded down before multiplying: 21474836 * 81 = 1739461716. Multiplying
    // first would exceed 32 bits, and an exact 81 percent would end in 754.
    EXPECT_EQ(R::PopularityUpgradePrice(4, 2147483647), 1739461716 + 400);
    // Each level is worth one percent on top of a base of 5.
    for (auto [level, share] : {std::pair{1, 6}, {3, 8}, {5, 10}}) EXPECT_EQ(R::SharePercent(level), share);
    EXPECT_EQ(R::ShareOf(1, 10200), 612);
    // Huge figures stay in range instead of wrapping.
    EXPECT_EQ(R::Commission(2147483647, 52), 2147483647);
    // An exact tenth would be 214748364.7; the expected value is the nearest 32-bit float, so this
    // pins single-precision arithmetic. Integer maths would give 214748364 and fail.
    EXPECT_EQ(R::ShareOf(5, 2147483647), 214748368);
}

TEST(CorporationRulesTest, TheRevenuePotIsHeldAtTheMoneyCap) {
    EXPECT_EQ(R::PotAfter(0, 100), 100);
    EXPECT_EQ(R::PotAfter(PlayerEconomy::kMoneyCap - 10, 100), PlayerEconomy::kMoneyCap);
    // The plain sum, 4294967294, does not fit 32 signed bits, so it must be held at the cap
    // without wrapping on the way.
    EXPECT_EQ(R::PotAfter(2147483647, 2147483647), PlayerEconomy::kMoneyCap);
    EXPECT_EQ(R::PotAfter(-5, 3), 3);  // a pot read below zero counts as empty
}

TEST(CorporationRulesTest, RivalsDriftTwoPercentWithinTheirBoundsAndTheRankingStaysSorted) {
    EXPECT_EQ(R::Drift(10000, 1, 0, 100000), 10200);
    EXPECT_EQ(R::Drift(10000, -1, 0, 100000), 9800);
    // The full step would reach 10200; the upper bound cuts it to 10100. The next line does the
    // same at the lower bound, where 9800 becomes 9900.
    EXPECT_EQ(R::Drift(10000, 1, 0, 10100), 10100);
    EXPECT_EQ(R::Drift(10000, -1, 9900, 20000), 9900);

    // A fixed seed makes the long run repeatable.
    sa::Random random(20261225);
    std::vector<std::int32_t> figures{8000, 15000, 25000, 40000, 60000, 90000, 140000, 200000};
    // The bounds come from this copy, half and five times the starting figure, so they stay put
    // while the figures drift.
    const std::vector<std::int32_t> start = figures;
    int ups = 0, downs = 0;
    for (int step = 0; step < 20000; ++step) {
        for (std::size_t i = 0; i < figures.size(); ++i) {
            const int sign = R::DriftSign(random);
            (sign > 0 ? ups : downs)++;
            figures[i] = R::Drift(figures[i], sign, start[i] / 2, start[i] * 5);
            ASSERT_GE(figures[i], start[i] / 2);
            ASSERT_LE(figures[i], start[i] * 5);
        }
        // The order is a list of indexes into the figures, highest first, so neighbours are
        // compared through it.
        const auto order = R::RankingOrder(figures);
        for (std::size_t k = 1; k < order.size(); ++k) ASSERT_GE(figures[order[k - 1]], figures[order[k]]);
    }
    // 20000 steps of 8 figures give 160000 signs, 80000 each way on average. The standard
    // deviation is 200, so a margin of 1500 catches a bias but not chance.
    EXPECT_NEAR(ups, 80000, 1500);
    EXPECT_NEAR(downs, 80000, 1500);
    // Equal figures keep the order they had.
    EXPECT_EQ(R::RankingOrder({5, 7, 5, 7, 9}), (std::vector<std::size_t>{4, 1, 3, 0, 2}));
}

// Goals reached, as the missions would hear them.
class Goals : public IMissionSignal {
  public:
    // A set keeps each id once, so a count of 1 says that a goal was reached, not how often it was
    // reported.
    void TryAndUnlockOne(std::string_view id) override { reached.insert(std::string(id)); }
    std::set<std::string> reached;
};

// A town with its plots and the offers of a small corporations table, as the scene lays them out.
class CorporationTownTest : public test::PlayerTestStore {
  protected:
    // The signal and the building template are registered before the components that may need them
    // are created, and the closing frame lets everything start.
    void SetUp() override {
        test::PlayerTestStore::SetUp();
        world = sa::World::Current();
        goals = std::make_shared<Goals>();
        world->services().Bind<IMissionSignal>(goals);
        sa::Templates::Default().Register(CorporationTownDialog::kBuildingTemplate,
                                          [](sa::World& w, sa::GameObject* parent) {
                                              sa::GameObject* o = w.CreateObject("CorpBuilding", parent);
                                              o->AddComponent<CorporationBuilding>();
                                              return o;
                                          });
        commissions = world->CreateObject("Corporations")->AddComponent<CheckCommissions>();
        town = world->CreateObject("Town");
        town->AddComponent<MultiTag>()->tags = {CorporationTownDialog::kTownTag};
        // Each plot has its own x, so a building's position tells which plot it was put on. The
        // object's name matters too: it becomes part of the stored slot name.
        for (int i = 1; i <= 9; ++i) {
            sa::GameObject* plot = world->CreateObject("Plot" + std::to_string(i), town);
            plot->transform().SetPosition({static_cast<float>(i), 2.f, 0.f});
            plots.push_back(plot->AddComponent<CorporationSlot>());
        }
        dialog = world->CreateObject("TownDialog")->AddComponent<CorporationTownDialog>();
        dialog->dialog = world->CreateObject("Panel", &dialog->gameObject())->handle();
        news = world->CreateObject("News")->AddComponent<News>();
        // With no random lines to draw from, the news queue can be checked for the line of a
        // purchase.
        news->randomNews.clear();
        Player::SetMoney(10000000);
        // The markup is there on purpose: screens must show the name without letting it style
        // their text.
        Player::SaveAgencyName("<b>Nova</b>");
        Frame();
    }
    void Frame() { world->Frame(0.02f); }

    // Adds a corporation to the commission table and builds its row in the dialog, with the title
    // and description beside the buy button. The commission goes in twice, as a number in the
    // table and as text with a plus sign. Play a frame after the last offer and before buying.
    CorporationBuyButton* Offer(const std::string& id, std::int32_t price, std::int32_t commission) {
        commissions->corporations.push_back({id, commission});
        sa::GameObject* row = world->CreateObject(id, &dialog->gameObject());
        world->CreateObject("Title", row)->AddComponent<sa::Label>()->SetText("Title " + id);
        world->CreateObject("Desc", row)->AddComponent<sa::Label>()->SetText("+" + std::to_string(commission));
        sa::GameObject* buy = world->CreateObject("Buy", row);
        buy->AddComponent<PressButton>();
        auto* offer = buy->AddComponent<CorporationBuyButton>();
        offer->id = id;
        offer->price = price;
        return offer;
    }
    // Chooses the plot through the dialog, buys, then plays two frames so the new building and the
    // removed plot have settled. Nothing reports a refusal, so a test has to look at the store or
    // the balance.
    void BuyOn(CorporationSlot* plot, CorporationBuyButton* offer) {
        dialog->Show(plot);
        offer->Buy();
        Frame();
        Frame();
    }
    // Passes over buildings already destroyed but still found, and gives null when none is left,
    // so callers check the result before using it.
    CorporationBuilding* BuildingOf(const std::string& id) {
        for (CorporationBuilding* b : world->FindObjectsOfType<CorporationBuilding>(true))
            if (b->id == id && !b->gameObject().destroyed()) return b;
        return nullptr;
    }

    // Borrowed from the base fixture's set-up; it is neither created nor deleted here.
    sa::World* world = nullptr;
    std::shared_ptr<Goals> goals;
    CheckCommissions* commissions = nullptr;
    sa::GameObject* town = nullptr;
    // A plot's object goes away when something is bought on it, so an entry must not be used after
    // its purchase.
    std::vector<CorporationSlot*> plots;
    CorporationTownDialog* dialog = nullptr;
    News* news = nullptr;
};

TEST_F(CorporationTownTest, ABuyPutsTheBuildingOnItsPlotForGoodAndNeverTwiceOnOne) {
    CorporationBuyButton* mining = Offer("corp_mining", 50000, 100);
    CorporationBuyButton* cabs = Offer("corp_cabs", 20000, 60);
    Frame();
    CorporationSlot* first = plots[0];
    // Copied now, because the plot is gone after the purchase.
    const sa::Vec3 at = first->transform().position();
    BuyOn(first, mining);

    EXPECT_TRUE(Player::IsUnlocked("corp_mining"));
    EXPECT_EQ(Player::GetMoney(), 10000000 - 50000);
    EXPECT_EQ(Player::Get(CorporationKeys::kPurchasedPrice.For("corp_mining")), 50000);
    EXPECT_EQ(Player::Get(CorporationKeys::kTitle.For("corp_mining")), "Title corp_mining");
    // The row's text was "+100"; the plus sign is dropped on the way into the store.
    EXPECT_EQ(Player::Get(CorporationKeys::kCommissionText.For("corp_mining")), "100");
    // The slot is stored by name, "CorpSlot" followed by the object's name, which lets a later run
    // find the same plot.
    EXPECT_EQ(Player::Get(CorporationKeys::kSlot.For("corp_mining")), "CorpSlotPlot1");
    EXPECT_EQ(Player::Get(CorporationKeys::kPosition.For("corp_mining")), at);
    EXPECT_EQ(Player::Get(CorporationKeys::kBought), 1);
    CorporationBuilding* building = BuildingOf("corp_mining");
    ASSERT_NE(building, nullptr);
    EXPECT_EQ(building->transform().position(), at);
    EXPECT_EQ(CorporationSlot::GetSlotByName("CorpSlotPlot1"), nullptr);  // the used plot is gone
    EXPECT_FALSE(mining->gameObject().GetComponent<PressButton>()->enabled);
    // The news names the agency as typed: its markup shows, it does not style the line.
    ASSERT_FALSE(news->queue.empty());
    const std::string& line = news->queue.back();
    EXPECT_NE(line.find("Nova"), std::string::npos) << line;
    EXPECT_EQ(line.find("<b>"), std::string::npos) << line;
    EXPECT_NE(line.find("Title corp_mining"), std::string::npos) << line;
    EXPECT_NE(line.find("50000"), std::string::npos) << line;

    // The same corporation again, or another on the taken plot (one standing again, as the scene
    // makes it at the next start): nothing is paid.
    BuyOn(plots[1], mining);
    auto* taken = world->CreateObject("Plot1", town)->AddComponent<CorporationSlot>();
    // The plot is set on the dialog directly, without Show, so the purchase itself has to refuse
    // it.
    dialog->corporationSlot = sa::Handle<CorporationSlot>(taken);
    cabs->Buy();
    Frame();
    EXPECT_FALSE(Player::IsUnlocked("corp_cabs"));
    EXPECT_EQ(Player::GetMoney(), 10000000 - 50000);
    EXPECT_EQ(Player::Get(CorporationKeys::kBought), 1);

    // Too little money: the warning, and nothing changes.
    Player::SetMoney(100);
    // The plot is free and the corporation unowned, so the 100 in the bank against a price of
    // 20000 is what stops the purchase.
    BuyOn(plots[1], cabs);
    EXPECT_FALSE(Player::IsUnlocked("corp_cabs"));
    EXPECT_EQ(Player::GetMoney(), 100);
    EXPECT_NE(CorporationSlot::GetSlotByName("CorpSlotPlot2"), nullptr);
}

TEST_F(CorporationTownTest, TheEighthCorporationCompletesItsMission) {
    std::vector<CorporationBuyButton*> offers;
    for (int i = 0; i < 8; ++i) offers.push_back(Offer("corp_" + std::to_string(i), 1000, 10));
    Frame();
    for (int i = 0; i < 7; ++i) BuyOn(plots[i], offers[i]);
    // The goal's id says 11, but it is the eighth purchase that reaches it; seven must not.
    EXPECT_EQ(goals->reached.count("buy_11_corp"), 0u);
    BuyOn(plots[7], offers[7]);
    EXPECT_EQ(Player::Get(CorporationKeys::kBought), 8);
    EXPECT_EQ(goals->reached.count("buy_11_corp"), 1u);
}

TEST_F(CorporationTownTest, CommissionsFillThePotPerCheckAndAfterEachUpgrade) {
    CorporationBuyButton* owned = Offer("corp_mining", 50000, 100);
    Offer("corp_other", 1000, 7);  // never bought: it earns nothing
    Frame();
    BuyOn(plots[0], owned);
    CorporationBuilding* building = BuildingOf("corp_mining");
    ASSERT_NE(building, nullptr);

    // Each check adds one round of commissions. The second offer would make it 107 if corporations
    // that are not owned counted.
    commissions->Check();
    EXPECT_EQ(Player::Get(CorporationKeys::kRevenue), 100);
    const std::int32_t money = Player::GetMoney();
    building->UpgradeCommission();  // level 0 -> 4 for 264
    EXPECT_EQ(Player::GetMoney(), money - 264);
    EXPECT_EQ(Player::Get(CorporationKeys::kCommissionLevel.For("corp_mining")), 4);
    commissions->Check();
    // The first 100 stays in the pot and the upgraded commission adds 120, which makes 220.
    EXPECT_EQ(Player::Get(CorporationKeys::kRevenue), 220);
    // Written straight to the store to reach the top level without paying for the steps between.
    Player::Set(CorporationKeys::kCommissionLevel.For("corp_mining"), 52);
    EXPECT_EQ(commissions->GetComissionUsingPercentual("corp_mining"), 360);
    building->UpgradeCommission();  // at the top: nothing
    EXPECT_EQ(Player::Get(CorporationKeys::kCommissionLevel.For("corp_mining")), 52);
    // An id missing from the table earns zero and raises no error.
    EXPECT_EQ(commissions->GetComissionUsingPercentual("nobody"), 0);

    // The popularity share: 1 -> 3 -> 5 for 1900 and 13900, then "Full".
    sa::Label& price = *world->CreateObject("Price")->AddComponent<sa::Label>();
    // The label is attached by hand because the building's template has none.
    building->popularityUpgradePrice = sa::Handle<sa::Label>(&price);
    Player::SetMoney(20000);
    building->UpgradePopularity();
    building->UpgradePopularity();
    EXPECT_EQ(Player::Get(CorporationKeys::kPopularityLevel.For("corp_mining")), 5);
    EXPECT_EQ(Player::GetMoney(), 20000 - 1900 - 13900);
    building->UpgradePopularity();
    EXPECT_EQ(Player::GetMoney(), 20000 - 1900 - 13900);
    EXPECT_EQ(price.text(), "Full");

    // Withdrawal pays the pot and empties it; an empty pot pays nothing.
    const std::int32_t before = Player::GetMoney();
    // Paid out is exactly what the two checks gathered, 100 + 120.
    commissions->Withdraw();
    EXPECT_EQ(Player::GetMoney(), before + 220);
    EXPECT_EQ(Player::Get(CorporationKeys::kRevenue), 0);
    commissions->Withdraw();
    EXPECT_EQ(Player::GetMoney(), before + 220);
}

TEST_F(CorporationTownTest, NeitherThePotNorTheBalanceWrapsAtTheTop) {
    // Two thousand million per check, so a single check overruns the nearly full pot.
    CorporationBuyButton* owned = Offer("corp_rich", 1000, 2000000000);
    Frame();
    BuyOn(plots[0], owned);
    Player::Set(CorporationKeys::kRevenue, PlayerEconomy::kMoneyCap - 5);
    commissions->Check();
    EXPECT_EQ(Player::Get(CorporationKeys::kRevenue), PlayerEconomy::kMoneyCap);
    Player::SetMoney(2000000000);
    // The balance and the full pot together exceed the cap. The balance stops there and the pot is
    // emptied all the same, so the surplus is not kept.
    commissions->Withdraw();
    EXPECT_EQ(Player::GetMoney(), PlayerEconomy::kMoneyCap);
    EXPECT_EQ(Player::Get(CorporationKeys::kRevenue), 0);
}

TEST_F(CorporationTownTest, OwnedCorporationsStandAgainAfterARestartAndTheirPlotsGo) {
    CorporationBuyButton* owned = Offer("corp_mining", 5000, 100);
    Frame();
    // Taken before the purchase removes the plot; the rebuilt building has to stand at the same
    // place.
    const sa::Vec3 at = plots[3]->transform().position();
    BuyOn(plots[3], owned);  // the plot goes with it
    // A new run: the scene's objects again, the store as it was left.
    world->Destroy(&BuildingOf("corp_mining")->gameObject());
    Restart();
    // The scene brings the plot back under its old name, and by that name it is matched to the
    // stored slot and removed again.
    world->CreateObject("Plot4", town)->AddComponent<CorporationSlot>();
    world->CreateObject("Dialog2")->AddComponent<CorporationTownDialog>();
    Frame();
    Frame();
    CorporationBuilding* again = BuildingOf("corp_mining");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->transform().position(), at);
    // No offer row is built in this run, so the title has to come from the store.
    EXPECT_EQ(again->titleCache, "Title corp_mining");
    EXPECT_EQ(CorporationSlot::GetSlotByName("CorpSlotPlot4"), nullptr);
}

TEST_F(CorporationTownTest, TheRankingCrownsTheLeaderAndSharesTheGainsOfOwnedCompanies) {
    sa::GameObject* list = world->CreateObject("Rows");
    auto* order = list->AddComponent<CorporationListOrder>();
    // Builds one row and hands it to the list. The wide bounds, 0 to 1000000, keep the drift below
    // from being cut off. The item id, "corp_" plus the name, is the one that has to be unlocked
    // for the company to count as owned.
    auto row = [&](const std::string& name, std::int32_t figure, bool player) {
        sa::GameObject* o = world->CreateObject(name, list);
        auto* r = o->AddComponent<CorporationPopularityPanel>();
        r->id = name;
        r->itemId = "corp_" + name;
        r->popularity = figure;
        r->min = 0;
        r->max = 1000000;
        r->player = player;
        r->crown = world->CreateObject("Crown", o)->handle();
        r->nameTxt = sa::Handle<sa::Label>(o->AddComponent<sa::Label>());
        order->corporations.emplace_back(r);
        return r;
    };
    CorporationPopularityPanel* you = row("you", 0, true);
    CorporationPopularityPanel* big = row("big", 10000, false);
    CorporationPopularityPanel* small = row("small", 9000, false);
    // The player's row ranks by this stored popularity, not by the 0 it was built with.
    Player::Set(CoreKeys::kPopularity, 5000);
    Frame();
    Frame();
    EXPECT_EQ(big->index, 0);
    EXPECT_TRUE(big->crown.get()->activeSelf());
    EXPECT_FALSE(you->crown.get()->activeSelf());
    // 10000, 9000 and 5000 put the agency third.
    EXPECT_EQ(you->index, 2);
    // The agency's name shows as typed.
    const std::string name = you->nameTxt.get()->text();
    EXPECT_NE(name.find("Nova"), std::string::npos) << name;
    EXPECT_EQ(name.find("<b>"), std::string::npos) << name;
    EXPECT_EQ(goals->reached.count(CorporationPopularityPanel::kLeadGoal), 0u);

    // A rise of an owned company pays the share of its new figure; a fall pays nothing.
    Player::UnlockItem("corp_big");
    sa::Random rises;
    // Scripted draws: the first, 0, gives a rise and the second, 3, a fall.
    rises.ScriptInts({0, 3});
    big->Drift(rises);
    EXPECT_EQ(big->popularity, 10200);
    // No share upgrade was bought, so the lowest share applies: 6 percent of 10200 is 612.
    EXPECT_EQ(Player::GetPopularity(), 5000 + 612);
    EXPECT_EQ(Player::Get(CorporationKeys::kCompanyPopularity.For("big")), 10200);
    big->Drift(rises);
    // The fall is 2 percent of the new figure: 10200 - 204 = 9996, not back to 10000.
    EXPECT_EQ(big->popularity, 9996);
    EXPECT_EQ(Player::GetPopularity(), 5612);

    // Level with the leader, the agency keeps its place below; past it, it leads and wears the crown.
    Player::Set(CoreKeys::kPopularity, 9996);
    Frame();
    Frame();
    EXPECT_EQ(big->index, 0);
    EXPECT_EQ(goals->reached.count(CorporationPopularityPanel::kLeadGoal), 0u);
    Player::Set(CoreKeys::kPopularity, 20000);
    Frame();
    Frame();
    Frame();  // a row takes its new place a frame after it learns it
    EXPECT_EQ(you->index, 0);
    EXPECT_TRUE(you->crown.get()->activeSelf());
    EXPECT_FALSE(big->crown.get()->activeSelf());
    // The row also moves in the list itself, so the order on screen follows the index.
    EXPECT_EQ(list->child(0), &you->gameObject());
    EXPECT_EQ(goals->reached.count(CorporationPopularityPanel::kLeadGoal), 1u);
    EXPECT_EQ(small->index, 2);
}

}  // namespace
}  // namespace game
