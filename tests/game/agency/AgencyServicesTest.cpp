/*
 * Checks what two agency services, satellite internet and meteor defence, earn, from the plain
 * sums up to a small scene with its map and prices. A day adds an amount to a stored pot, and a
 * withdrawal pays the pot out and empties it. Satellites are stored in two ways: a count in orbit,
 * which multiplies the pay, and records with a signal range, which raise the rate. The tests write
 * these values first, then call the services and read the store back, so the records must exist
 * before the scene's first frame builds the map.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Random.h"
#include "game/agency/services/ASInternetService.h"
#include "game/agency/services/ASInternetServiceSatellite.h"
#include "game/agency/services/ASMeteorDefense.h"
#include "game/agency/services/InternetServiceSatelliteEntity.h"
#include "game/agency/services/ServiceEarnings.h"
#include "game/agency/services/ServiceKeys.h"
#include "game/core/CoreKeys.h"
#include "game/core/PlayerTestStore.h"
#include "game/tables/TableKeys.h"
#include "support/SentenceCoverage.h"

namespace game {
namespace {

using Sat = InternetServiceSatelliteEntity;

std::vector<Sat> Ranges(std::initializer_list<std::int32_t> ranges) {
    std::vector<Sat> out;
    // The id takes the current size, so Ranges({1, 2}) gives Satellite-0 with range 1 and
    // Satellite-1 with range 2.
    for (std::int32_t r : ranges) out.push_back(Sat{"Satellite-" + std::to_string(out.size()), r});
    return out;
}

TEST(ServiceEarningsTest, DailyAmountsFollowSatellitesRangesAndDefences) {
    struct Case {
        std::vector<Sat> records;
        std::int32_t inOrbit;
        bool greater;
        std::int64_t perDay;
    };
    // The rate for one satellite is 50 times s, where s is 1 plus the sum of the recorded ranges,
    // and the upgrade adds 30. For ranges 1, 2 and 4, s is 8 and the rate 400, so three in orbit
    // earn 1200. The count in orbit multiplies the rate, not the number of records. In the last
    // row s is 16, which gives 800 + 30 = 830.
    const Case cases[] = {
        {{}, 0, false, 0},                    // no satellites at all
        {{}, 0, true, 0},                     // the upgrade alone earns nothing
        {Ranges({1, 1}), 2, false, 300},      // s = 3: 150 a satellite
        {Ranges({1, 1}), 2, true, 360},       // +30 a satellite
        {Ranges({1, 2, 4}), 3, false, 1200},  // s = 8: 400 a satellite
        {{}, 2, false, 100},                  // ready-made satellites bring no records: s = 1
        {Ranges({15}), std::numeric_limits<std::int32_t>::max(), true,
         std::int64_t{std::numeric_limits<std::int32_t>::max()} * 830},  // counted in 64 bits
    };
    for (const Case& c : cases)
        EXPECT_EQ(ServiceEarnings::InternetPerDay(c.records, c.inOrbit, c.greater), c.perDay)
            << c.records.size() << " records, " << c.inOrbit << " in orbit";

    // A defence pays 1500, or 1700 with the upgrade: 12 * 1500 = 18000 and 12 * 1700 = 20400.
    EXPECT_EQ(ServiceEarnings::DefensePerDay(12, false), 18000);
    EXPECT_EQ(ServiceEarnings::DefensePerDay(12, true), 20400);
    EXPECT_EQ(ServiceEarnings::DefensePerDay(0, true), 0);
    EXPECT_EQ(ServiceEarnings::DefensePerDay(-5, false), 0);  // a wrapped count earns nothing
    EXPECT_EQ(ServiceEarnings::DefensePerDay(std::numeric_limits<std::int32_t>::max(), true),
              std::int64_t{std::numeric_limits<std::int32_t>::max()} * 1700);

    // A step costs 8000 times the range the satellite has now, so the last one, from 14 to 15,
    // costs 112000.
    EXPECT_EQ(ServiceEarnings::SignalStepPrice(1), 8000);
    EXPECT_EQ(ServiceEarnings::SignalStepPrice(14), 112000);
}

// An unwithdrawn pot is held just under the integer maximum and never wraps into a loss.
TEST(ServiceEarningsTest, APotSaturatesInsteadOfWrapping) {
    // This is 100 below the largest 32-bit integer, 2147483647.
    constexpr std::int32_t kCap = 2147483547;
    EXPECT_EQ(ServiceEarnings::Credit(0, 300), 300);
    EXPECT_EQ(ServiceEarnings::Credit(2147483000, 500), 2147483500);
    EXPECT_EQ(ServiceEarnings::Credit(2147483000, 1000), kCap);
    // The pot plus the largest 64-bit amount does not fit in 64 bits, so adding first and
    // comparing afterwards would overflow.
    EXPECT_EQ(ServiceEarnings::Credit(kCap, std::numeric_limits<std::int64_t>::max()), kCap);
    // The low 32 bits of this amount are all zero. If it were narrowed before the comparison, the
    // pot would stay at 100 instead of reaching the cap.
    EXPECT_EQ(ServiceEarnings::Credit(100, std::int64_t{1} << 40), kCap);
}

class AgencyServicesTest : public test::PlayerTestStore {
  protected:
    // Sets only the count in orbit and makes no records, so a test can let the two differ.
    static void Orbit(std::int32_t n) { Player::Set(ServiceKeys::kInternetSatellites, n); }
};

TEST_F(AgencyServicesTest, ASatelliteRecordKeepsItsFieldOrderAndReadsDamageAsRangeOne) {
    EXPECT_EQ((Sat{"Satellite-04321", 3}).ToString(), R"({"id":"Satellite-04321","signalRange":3})");
    const Sat back = Sat::FromJson(R"({"id":"Satellite-04321","signalRange":3})");
    EXPECT_EQ(back.id, "Satellite-04321");
    EXPECT_EQ(back.signalRange, 3);
    // Text that is empty, broken or not an object, and a range outside the allowed steps, all give
    // range 1. The 99 is not pulled down to the top step of 15.
    for (const char* bad : {"", "{err", "[1,2]", R"({"id":"S","signalRange":0})", R"({"id":"S","signalRange":99})"}) {
        // Emptied for each input, so that every one of them has to leave a log line of its own.
        logs.clear();
        EXPECT_EQ(Sat::FromJson(bad).signalRange, 1) << bad;
        EXPECT_FALSE(logs.empty()) << bad;
    }
}

TEST_F(AgencyServicesTest, ANewSatelliteIsNumberedByTheOnesBeforeItAndStored) {
    sa::Random random(7);
    // Fixes the next two draws at the ends of the allowed span. The id joins the number of
    // satellites launched before with the draw, so 0 and 1111 give 01111, and 1 and 9998 give
    // 19998.
    random.ScriptInts({1111, 9998});
    const Sat first = Sat::LaunchNew(random);
    const Sat second = Sat::LaunchNew(random);
    EXPECT_EQ(first.id, "Satellite-01111");
    EXPECT_EQ(second.id, "Satellite-19998");
    EXPECT_EQ(Player::GetStringArray(ServiceKeys::kSatelliteList),
              (std::vector<std::string>{"Satellite-01111", "Satellite-19998"}));
    EXPECT_EQ(Player::Get(ServiceKeys::kSatelliteRecord.For("Satellite-19998")),
              R"({"id":"Satellite-19998","signalRange":1})");
    for (int i = 0; i < 200; ++i) {
        const std::string id = Sat::LaunchNew(random).id;
        // Two satellites exist already, so the loop's first id starts with 2. Cutting off this
        // prefix leaves the drawn number alone, whatever the number of digits in the counter.
        const std::string prefix = "Satellite-" + std::to_string(i + 2);
        ASSERT_EQ(id.rfind(prefix, 0), 0u) << id;
        const int n = std::stoi(id.substr(prefix.size()));
        EXPECT_GE(n, 1111);
        EXPECT_LE(n, 9998);
    }
    // A listed satellite whose record is lost still serves, at range 1, under its id.
    Player::RemoveKey(first.id);
    const auto all = Sat::GetInternetServiceSatelliteEntities();
    ASSERT_EQ(all.size(), 202u);
    EXPECT_EQ(all[0].id, first.id);
    EXPECT_EQ(all[0].signalRange, 1);
}

// The service in a small world: a map of two areas, the arrows, the signal steps and the pot.
class InternetServiceSceneTest : public AgencyServicesTest {
  protected:
    void SetUp() override {
        AgencyServicesTest::SetUp();
        // The name registered here is the one given to satelliteResource below, through which the
        // service gets an object for each record.
        sa::Templates::Default().Register("TestSatellite", [](sa::World& w, sa::GameObject* parent) {
            sa::GameObject* o = w.CreateObject("Satellite", parent);
            o->AddComponent<sa::RectTransform>();
            o->AddComponent<ASInternetServiceSatellite>();
            return o;
        });
        // The order fixes the map: index 0 has range 1, index 1 has range 14, one step below full,
        // and index 2 has range 3. LaunchNew stores a record at range 1, so the changed range has
        // to be saved again.
        for (const std::int32_t r : {1, 14, 3}) {
            sa::Random random(r);
            Sat s = Sat::LaunchNew(random);
            s.signalRange = r;
            s.Save();
        }
        Orbit(3);
        sa::GameObject* o = world.CreateObject("Services");
        service = o->AddComponent<ASInternetService>();
        service->satelliteResource = "TestSatellite";
        for (const char* name : {"A", "B"}) {
            sa::GameObject* area = world.CreateObject(name, o);
            area->AddComponent<sa::RectTransform>()->SetSizeDelta({200.f, 100.f});
            service->satelliteSpawnPlaces.push_back(area->handle());
        }
        price = world.CreateObject("Price", o)->AddComponent<sa::Label>();
        service->upgradeSignalButtonPrice = sa::Handle<sa::Label>(price);
        test_support::BindMissions(world);
        economy().showSuccess = [this](const std::string& t) { successes.push_back(t); };
        // Runs the service's start with the records, areas and price label already in place, which
        // is why this frame comes last.
        world.Frame(0.02f);
    }
    std::string Selected() const { return service->selectedForUpgrade->entity.id; }
    std::string At(std::size_t i) const { return service->internetServiceSatellites.at(i)->entity.id; }

    sa::World world;
    ASInternetService* service = nullptr;
    sa::Label* price = nullptr;
    std::vector<std::string> successes;
};

TEST_F(InternetServiceSceneTest, TheMapHoldsEveryRecordAndTheArrowsWrapRound) {
    ASSERT_EQ(service->internetServiceSatellites.size(), 3u);
    service->Next();  // from the first index 0
    EXPECT_EQ(Selected(), At(1));
    // Index 1 has range 14, and 14 * 8000 = 112000.
    EXPECT_EQ(price->text(), "112k");
}

TEST_F(InternetServiceSceneTest, NextOnTheLastSelectsTheFirstAndPreviousOnTheFirstTheLast) {
    service->Select(service->internetServiceSatellites[2].get());
    EXPECT_EQ(service->id, 2);
    service->Next();
    EXPECT_EQ(Selected(), At(0));
    EXPECT_EQ(service->id, 0);
    service->Previous();
    EXPECT_EQ(Selected(), At(2));
    // Range 3 costs 3 * 8000 = 24000 for the next step.
    EXPECT_EQ(price->text(), "24k");
}

TEST_F(InternetServiceSceneTest, TheLastSignalStepCompletesAndAFurtherOneDoesNothing) {
    Player::SetMoney(200000);
    service->Select(service->internetServiceSatellites[1].get());
    EXPECT_EQ(price->text(), "112k");
    service->UpgradeSignal();
    // 200000 - 112000 leaves 88000. The range is now 15, so the label has no further price to
    // show.
    EXPECT_EQ(Player::GetMoney(), 88000);
    EXPECT_EQ(price->text(), "Full");
    EXPECT_EQ(successes, std::vector<std::string>{"Upgrade completed: signal range"});
    EXPECT_EQ(Sat::GetInternetServiceSatelliteEntities()[1].signalRange, 15);
    service->UpgradeSignal();
    EXPECT_EQ(Player::GetMoney(), 88000);

    // Too little money: the warning, and the range stays.
    Player::SetMoney(100);
    // The step from range 1 costs 8000, far above the 100 at hand.
    service->Select(service->internetServiceSatellites[0].get());
    service->UpgradeSignal();
    EXPECT_EQ(Player::GetMoney(), 100);
    EXPECT_EQ(Sat::GetInternetServiceSatelliteEntities()[0].signalRange, 1);
}

TEST_F(InternetServiceSceneTest, ADayFillsThePotAndAWithdrawalPaysItOnce) {
    // s = 1 + 1 + 14 + 3 = 19: 950 a satellite, three in orbit.
    ASInternetService::IncreaseWithdrawValue();
    ASInternetService::IncreaseWithdrawValue();
    // One day brings 3 * 950 = 2850, and two days 5700.
    EXPECT_EQ(Player::Get(ServiceKeys::kInternetWithdraw), 5700);
    Player::SetMoney(0);
    service->Withdraw();
    EXPECT_EQ(Player::Get(ServiceKeys::kInternetWithdraw), 0);
    EXPECT_TRUE(Player::IsUnlocked(ServiceKeys::kFirstWithdraw));
    // The pot is already empty, so this second call must add nothing to the 5700 checked below.
    service->Withdraw();
    world.Frame(1.1f);  // the money accumulator's beat, if the scene has one
    EXPECT_EQ(Player::GetMoney(), 5700);

    // A pot at the top stays there.
    Player::Set(ServiceKeys::kInternetWithdraw, 2147483000);
    // 2147483000 + 2850 would pass the cap, so the pot stops at it.
    ASInternetService::IncreaseWithdrawValue();
    EXPECT_EQ(Player::Get(ServiceKeys::kInternetWithdraw), 2147483547);
}

// Withdrawing the defence pot starts its pay count again; the missions' running total stays.
TEST_F(AgencyServicesTest, TheMeteorDefencePaysPerCountedDefenceAndWithdrawalResetsOnlyThePayCount) {
    sa::World world;
    test_support::BindMissions(world);
    ASMeteorDefense* defence = world.CreateObject("Defence")->AddComponent<ASMeteorDefense>();
    // Two counters are set to different values, 12 for the pay and 40 for the running total, so
    // that resetting the wrong one would show.
    Player::Set(ServiceKeys::kMeteorDefenses, 12);
    Player::Set(TableKeys::kMeteorDefensesTotal, 40);
    ASMeteorDefense::IncreaseWithdrawValue();
    EXPECT_EQ(Player::Get(ServiceKeys::kDefenseWithdraw), 18000);
    Player::UnlockItem(ServiceKeys::kGreaterDefenseRevenue);
    // The count is still 12, because a day does not use it up. At 1700 each it adds 20400 to the
    // 18000 already in the pot.
    ASMeteorDefense::IncreaseWithdrawValue();
    EXPECT_EQ(Player::Get(ServiceKeys::kDefenseWithdraw), 38400);

    Player::SetMoney(0);
    defence->Withdraw();
    EXPECT_EQ(Player::Get(ServiceKeys::kDefenseWithdraw), 0);
    EXPECT_EQ(Player::Get(ServiceKeys::kMeteorDefenses), 0);
    EXPECT_EQ(Player::Get(TableKeys::kMeteorDefensesTotal), 40);
    EXPECT_TRUE(Player::IsUnlocked(ServiceKeys::kFirstWithdraw));
    EXPECT_EQ(Player::GetMoney(), 38400);
    // An empty pot pays nothing and leaves a fresh count alone.
    Player::Set(ServiceKeys::kMeteorDefenses, 3);
    // Were the count reset here as well, three defences not yet paid for would be lost.
    defence->Withdraw();
    EXPECT_EQ(Player::Get(ServiceKeys::kMeteorDefenses), 3);
    EXPECT_EQ(Player::GetMoney(), 38400);
    // The table and the service read the same counter.
    EXPECT_EQ(TableKeys::kMeteorDefenses.name(), ServiceKeys::kMeteorDefenses.name());
}

// The list is kept by hand, so a sentence that is added or reworded in the services is checked
// only once it is entered here too.
TEST(AgencyServicesSentences, AreInEveryLanguage) {
    test_support::ExpectEverySentenceInEveryLanguage(
        {"Agency services", "Internet service", "satellites", "p/ day", "Withdraw", "Signal range",
         "Upgrade completed: signal range", "Meteor defence", "defenses",
         "Own the service and the defence tables count every meteor they shoot down"});
}

}  // namespace
}  // namespace game
