/*
 * Tests the coin market on two levels: the bare market object, and the component that shows it on
 * screen. The market walks its price by random steps within 1 to 10000, trades coins for money and
 * takes paid pushes, with the balances and the price kept in the player store. Most tests set a
 * price, fill the balances, make one call and compare what the store and the goal recorder hold
 * afterwards. The screen test builds its own world and reads labels, colours and chart points. The
 * final tests cover the chart's geometry and the translations.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <set>
#include <string>

#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Polyline.h"
#include "engine/util/Random.h"
#include "game/agency/AgencyKeys.h"
#include "game/agency/market/CryptoMarket.h"
#include "game/agency/market/CryptocoinSimulator.h"
#include "game/core/CoreKeys.h"
#include "game/core/PlayerTestStore.h"
#include "game/core/signals/IMissionSignal.h"
#include "game/presentation/effects/AddCryptocurrency.h"
#include "support/SentenceCoverage.h"

namespace game {
namespace {

// Goals reached, as the missions would hear them.
class Goals : public IMissionSignal {
  public:
    void TryAndUnlockOne(std::string_view id) override { reached.insert(std::string(id)); }
    std::set<std::string> reached;
};

class CryptoMarketTest : public test::PlayerTestStore {
  protected:
    void SetUp() override {
        test::PlayerTestStore::SetUp();
        Bind(*sa::World::Current());
    }
    // Starts a fresh recorder and binds it to the given world. A test that makes its own world
    // must call this again; from then on Reached looks at the new recorder.
    void Bind(sa::World& world) {
        goals = std::make_shared<Goals>();
        world.services().Bind<IMissionSignal>(goals);
    }
    // Sets the price and restarts the history at that single point. Nothing is written to the
    // store, so the stored price can differ until the market moves.
    void At(std::int32_t price) {
        market.bitcoinPrice = price;
        market.history.assign(1, price);
    }
    static std::int32_t Coins() { return Player::GetBitcoin(); }
    static void SetCoins(std::int32_t n) { Player::Set(CoreKeys::kCryptocurrency, n); }
    bool Reached(const char* id) const { return goals->reached.count(id) > 0; }

    // A plain object outside any world: its time passes only when a test advances it.
    CryptoMarket market;
    std::shared_ptr<Goals> goals;
    // Each trade needs a screen position; no check here depends on which one.
    const sa::Vec3 centre{540.f, 960.f, 0.f};
};

TEST_F(CryptoMarketTest, TheWalkStaysInItsBoundsAndDrawsEveryStepAlike) {
    sa::Random random(20261224);
    // Steps run from -3 to 3, so adding 3 gives an index from 0 to 6, and index 3 would be a step
    // of zero.
    std::array<int, 7> seen{};  // by step + 3
    // Starting on the lower bound presses it from the first steps.
    market.bitcoinPrice = 1;
    bool hitLow = false, hitHigh = false;
    for (int i = 0; i < 200000; ++i) {
        // Far from both ends the walk would take hours to get there; a jump puts it near the top
        // halfway through, so both bounds are pressed.
        if (i == 100000) market.bitcoinPrice = 9990;
        // What comes back is the step drawn, not the change made: at a bound the price may move
        // less or not at all.
        const int d = market.Move(random);
        ++seen[d + 3];
        ASSERT_GE(market.bitcoinPrice, 1);
        ASSERT_LE(market.bitcoinPrice, 10000);
        ASSERT_EQ(market.lastMoveDown, d < 0);
        hitLow |= market.bitcoinPrice == 1;
        hitHigh |= market.bitcoinPrice == 10000;
    }
    EXPECT_TRUE(hitLow);
    EXPECT_TRUE(hitHigh);
    EXPECT_EQ(seen[3], 0);  // never a step of zero
    // Each step is expected 33333 times with a standard deviation of about 167, so a margin of
    // 1000 allows for chance but not for an uneven draw.
    for (int d : {-3, -2, -1, 1, 2, 3}) EXPECT_NEAR(seen[d + 3], 200000 / 6, 1000) << d;
    // The store follows every move, including the last one.
    EXPECT_EQ(Player::Get(AgencyKeys::kCryptoPrice), market.bitcoinPrice);
    EXPECT_LE(market.history.size(), CryptoMarket::kHistoryLength);
}

TEST_F(CryptoMarketTest, AStepPastAnEndStopsThere) {
    sa::Random random;
    random.ScriptInts({5, 4});  // -3, then +3
    At(1);
    // From 1 the full step would lead to -2. The price stays at 1, yet the step and its direction
    // are reported as drawn.
    EXPECT_EQ(market.Move(random), -3);
    EXPECT_EQ(market.bitcoinPrice, 1);
    EXPECT_TRUE(market.lastMoveDown);
    At(10000);
    EXPECT_EQ(market.Move(random), 3);
    EXPECT_EQ(market.bitcoinPrice, 10000);
    EXPECT_FALSE(market.lastMoveDown);
}

TEST_F(CryptoMarketTest, MovesEveryTenSecondsOfPlay) {
    // Left unseeded, since the number of moves depends on time and not on the draws.
    sa::Random random;
    At(500);
    int moves = 0;
    for (int frame = 0; frame < 19; ++frame) moves += market.Advance(0.5f, random) ? 1 : 0;
    EXPECT_EQ(moves, 0);  // 9.5 s
    // The twentieth half second makes exactly 10 s. This move is not added to `moves`, so the
    // count below starts from zero.
    EXPECT_TRUE(market.Advance(0.5f, random));
    EXPECT_EQ(market.counter, 0.f);
    for (int frame = 0; frame < 100; ++frame) moves += market.Advance(0.5f, random) ? 1 : 0;
    EXPECT_EQ(moves, 5);  // 50 s more
}

TEST_F(CryptoMarketTest, BuyingPaysThePriceTimesTheAmount) {
    struct Case {
        std::int32_t price, n, money;
        bool paid;
        bool cheapMission;
    };
    const Case cases[] = {
        {7, 1000, 7000, true, true},     // exactly enough, and cheap
        {10, 10, 100000, true, true},    // 10 still counts as cheap
        {11, 1, 100000, true, false},    // 11 does not
        {50, 10, 499, false, false},     // one short: nothing bought
        {10000, 1000, 0, false, false},  // the dearest purchase, refused
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.price) + " x " + std::to_string(c.n));
        // The recorder is shared by the cases, so goals from the one before must be dropped.
        goals->reached.clear();
        At(c.price);
        // Starting with 3 coins shows that a purchase adds to the balance and does not replace it.
        SetCoins(3);
        Player::SetMoney(c.money);
        EXPECT_EQ(market.Buy(c.n, centre), c.paid);
        EXPECT_EQ(Coins(), c.paid ? 3 + c.n : 3);
        // The dearest case is 10000 * 1000 = 10,000,000, so the product is safely within 32 bits.
        EXPECT_EQ(Player::GetMoney(), c.paid ? c.money - c.price * c.n : c.money);
        EXPECT_EQ(Reached("buy_crypt_at_10"), c.cheapMission);
    }
    // The log is read once at the end; the two refused cases are the ones that write this line.
    EXPECT_TRUE(Logged("<color=yellow>Warning</color> insufficient agency funds"));
}

TEST_F(CryptoMarketTest, SellingPaysThePriceAndCompletesTheSaleMissionsInTurn) {
    struct Case {
        std::int32_t price;
        std::set<std::string> reached;
    };
    // Each threshold includes its own price, and a higher price also reaches the lower goals: 150
    // completes those at 10 and 100.
    const Case cases[] = {
        {9, {}},
        {10, {"sell_crypt_at_10"}},
        {150, {"sell_crypt_at_10", "sell_crypt_at_100"}},
        {200, {"sell_crypt_at_10", "sell_crypt_at_100", "sell_crypt_at_200"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        goals->reached.clear();
        At(c.price);
        SetCoins(5);
        Player::SetMoney(0);
        // The return value is the number of coins sold, not the money earned.
        EXPECT_EQ(market.SellOne(centre), 1);
        EXPECT_EQ(Coins(), 4);
        EXPECT_EQ(Player::GetMoney(), c.price);
        // This goal is not one of the price thresholds under test, so it is left out of the
        // comparison.
        goals->reached.erase("get_10_crypto");
        EXPECT_EQ(goals->reached, c.reached);
    }
}

TEST_F(CryptoMarketTest, SellingAllEmptiesTheBalanceAndNoCoinsSellNothing) {
    At(40);
    SetCoins(25);
    Player::SetMoney(0);
    EXPECT_EQ(market.SellAll(centre), 25);
    EXPECT_EQ(Player::GetMoney(), 1000);
    EXPECT_EQ(Coins(), 0);

    // The sale at 40 above reached goals of its own; clearing them lets the last check show that
    // empty sales reach none.
    goals->reached.clear();
    // A negative balance is treated like an empty one and is left at -4, not corrected to zero.
    for (std::int32_t none : {0, -4}) {
        SetCoins(none);
        EXPECT_EQ(market.SellOne(centre), 0);
        EXPECT_EQ(market.SellAll(centre), 0);
        EXPECT_EQ(Coins(), none);
    }
    EXPECT_EQ(Player::GetMoney(), 1000);
    EXPECT_TRUE(goals->reached.empty());
}

// A sale worth more than a 32-bit amount, or more than the money balance can still take: only the
// coins the balance can pay for are sold, and the rest stay.
TEST_F(CryptoMarketTest, AHugeSaleStopsAtTheMoneyCapAndKeepsTheUnpaidCoins) {
    At(10000);
    SetCoins(300000);  // 3,000,000,000 in money: past the 32-bit range
    Player::SetMoney(0);
    // 2147483647 / 10000 is 214748.36, so 214748 whole coins are sold for 2,147,480,000.
    EXPECT_EQ(market.SellAll(centre), 214748);
    EXPECT_EQ(Player::GetMoney(), 2147480000);
    EXPECT_EQ(Coins(), 300000 - 214748);

    // Less than one coin's worth of room left: nothing is sold, nothing is lost.
    Player::SetMoney(Player::kMoneyCap - 9999);
    EXPECT_EQ(market.SellAll(centre), 0);
    EXPECT_EQ(market.SellOne(centre), 0);
    EXPECT_EQ(Coins(), 300000 - 214748);
    EXPECT_EQ(Player::GetMoney(), Player::kMoneyCap - 9999);

    // In debt the room is larger than the cap, but one payment still fits 32 bits.
    EXPECT_EQ(CryptoMarket::CoinsPayable(1000000, 10000, std::int64_t{Player::kMoneyCap} + 5000000), 214748);
    EXPECT_EQ(CryptoMarket::CoinsPayable(25, 40, 1000), 25);
    // 999 / 40 is 24.975, and a part of a coin is never paid, so one unit less room costs a whole
    // coin.
    EXPECT_EQ(CryptoMarket::CoinsPayable(25, 40, 999), 24);
}

TEST_F(CryptoMarketTest, APaidPushIsStoredAtOnceAndSurvivesARestart) {
    At(500);
    Player::Set(CoreKeys::kPopularity, 4100);
    // A push costs 2000 popularity whatever its size: 4100 becomes 2100.
    EXPECT_TRUE(market.Manipulate(-100));
    EXPECT_EQ(market.bitcoinPrice, 400);
    EXPECT_TRUE(market.lastMoveDown);
    EXPECT_EQ(Player::GetPopularity(), 2100);
    EXPECT_EQ(market.history.back(), 400);

    Restart();
    CryptoMarket next;
    // Different from the stored 400, so the check after loading shows that the stored price wins.
    next.bitcoinPrice = 100;
    next.Load();
    EXPECT_EQ(next.bitcoinPrice, 400);

    // Pushed past the top it stops there; without the popularity nothing moves.
    EXPECT_TRUE(next.Manipulate(20000));
    EXPECT_EQ(next.bitcoinPrice, 10000);
    EXPECT_FALSE(next.lastMoveDown);
    EXPECT_EQ(Player::GetPopularity(), 100);
    EXPECT_FALSE(next.Manipulate(-50));
    EXPECT_EQ(next.bitcoinPrice, 10000);
    EXPECT_EQ(Player::Get(AgencyKeys::kCryptoPrice), 10000);
    EXPECT_TRUE(Logged("<color=yellow>Warning</color> Not enough popularity"));
}

TEST_F(CryptoMarketTest, TheStartPriceIsTheStoredOneOrTheScenesKeptInBounds) {
    struct Case {
        std::int32_t scene, stored, expected;  // stored 0: nothing stored
    };
    // Nothing is stored until the price first moves; out-of-bounds stored prices read as the start.
    const Case cases[] = {{100, 0, 100}, {100, 20000, 100}, {100, 523, 523}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.scene) + "/" + std::to_string(c.stored));
        // The key is written out here, so renaming it in the code would fail this test instead of
        // quietly losing saved prices.
        if (c.stored) Player::SetInt("prop_crypto_price", c.stored);
        CryptoMarket m;
        m.bitcoinPrice = c.scene;
        m.Load();
        EXPECT_EQ(m.bitcoinPrice, c.expected);
    }
}

TEST_F(CryptoMarketTest, ANewGameWithoutAStartPriceStartsAtTheLowest) {
    CryptoMarket m;
    // Zero is below the lowest price and nothing is stored, so loading has to raise it to 1.
    m.bitcoinPrice = 0;
    m.Load();
    EXPECT_EQ(m.bitcoinPrice, 1);
}

// The component in a world: labels, colours, and the balance held still while coins fly.
TEST_F(CryptoMarketTest, TheScreenShowsThePriceTheBalanceAndTheChart) {
    // Stored before the component exists, because it takes the price over when it starts.
    Player::SetInt("prop_crypto_price", 523);
    SetCoins(12);
    sa::World world;
    // This world is separate from the fixture's current one and needs its own goal recorder.
    Bind(world);
    sa::GameObject* o = world.CreateObject("Market");
    auto* sim = o->AddComponent<CryptocoinSimulator>();
    auto label = [&](const char* name) {
        return sa::Handle<sa::Label>(world.CreateObject(name, o)->AddComponent<sa::Label>());
    };
    sim->coinValuePrice = label("Price");
    sim->bitcoinValueText = label("Value");
    sim->bitcoinPriceText = label("Balance");
    sim->chart = sa::Handle<sa::Polyline>(world.CreateObject("Chart", o)->AddComponent<sa::Polyline>());
    // The first frame starts the component, which fills the labels and draws one chart point for
    // the loaded price.
    world.Frame(0.02f);
    EXPECT_EQ(CryptocoinSimulator::GetCryptocoinSimulator(), sim);
    EXPECT_EQ(sim->coinValuePrice->text(), "1 BTC = 523");
    EXPECT_EQ(sim->bitcoinValueText->text(), "1 BTC = 523");
    EXPECT_EQ(sim->bitcoinPriceText->text(), "12");
    EXPECT_EQ(sim->chart->points().size(), 1u);

    // Exactly the cost of one push.
    Player::Set(CoreKeys::kPopularity, 2000);
    sim->Manipulate(-23);
    // 523 - 23 = 500, shown at once without a frame in between.
    EXPECT_EQ(sim->bitcoinValueText->text(), "1 BTC = 500");
    // Red marks a fall, on the balance as well as on the price.
    EXPECT_EQ(sim->bitcoinPriceText->color(), (sa::Color{1.f, 0.f, 0.f, 1.f}));
    EXPECT_EQ(sim->bitcoinValueText->color(), (sa::Color{1.f, 0.f, 0.f, 1.f}));
    EXPECT_EQ(sim->chart->points().size(), 2u);

    // Coins in flight: the balance keeps its text until the effect ends.
    AddCryptocurrency::enableTextProvider = false;
    SetCoins(40);
    // Even a direct refresh must leave the balance text alone while the flag is off.
    sim->Refresh();
    world.Frame(0.02f);
    EXPECT_EQ(sim->bitcoinPriceText->text(), "12");
    // The flag is static and outlives this world, so it has to be true again before the test ends.
    AddCryptocurrency::enableTextProvider = true;
    world.Frame(0.02f);
    EXPECT_EQ(sim->bitcoinPriceText->text(), "40");

    // Coins from elsewhere (a miner) show without a trade.
    Player::AddBitcoin({}, 5, false, false);
    world.Frame(0.02f);
    EXPECT_EQ(sim->bitcoinPriceText->text(), "45");
}

TEST(CryptoChart, PointsRunToTheRightEdgeBetweenTheLowestAndHighest) {
    using V = std::vector<sa::Vec2>;
    // The second argument is the number of places across the chart; no prices give no points.
    EXPECT_EQ(CryptocoinSimulator::ChartPoints({}, 5), V{});
    EXPECT_EQ(CryptocoinSimulator::ChartPoints({7}, 5), (V{{1.f, 0.5f}}));
    // Five places are a quarter apart and are filled from the right, so two prices sit at 0.75 and
    // 1. Equal prices have no range to scale by and are drawn at half height.
    EXPECT_EQ(CryptocoinSimulator::ChartPoints({7, 7}, 5), (V{{0.75f, 0.5f}, {1.f, 0.5f}}));
    // Heights run from the lowest price to the highest: 20 between 10 and 30 is (20 - 10) / 20 =
    // 0.5.
    EXPECT_EQ(CryptocoinSimulator::ChartPoints({10, 30, 20, 10, 30}, 5),
              (V{{0.f, 0.f}, {0.25f, 1.f}, {0.5f, 0.5f}, {0.75f, 0.f}, {1.f, 1.f}}));
}

TEST(CryptoMarketText, TheScreensSentencesAreInEveryLanguage) {
    // The list is kept by hand: a sentence new to the screen is checked only once it is added
    // here, spelled exactly as the screen uses it.
    test_support::ExpectEverySentenceInEveryLanguage(
        {"Crypto-coin market", "Market", "Your coins", "Recent prices", "Buy", "Buy 1", "Buy 10", "Buy 1000",
         "Sell 1", "Sell all", "Move the price for 2000 popularity", "Price up", "Price down"});
}

}  // namespace
}  // namespace game
