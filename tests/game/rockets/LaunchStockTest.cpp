/*
 * Plays the sale and launch of ready-made rockets in a small world and checks what is stored,
 * shown and moved. A RocketButton sells a rocket and fills the pad; the matching
 * RocketAvailableButton launches it, which frees the pad, pays out the launch's effect and starts
 * an expedition that keeps the shop closed until it runs out. Meanwhile RocketBase times the arm
 * and the countdown and then sets the Rocket going. These pieces share their state through the
 * Player store, so a rocket has to be bought or unlocked before it is used.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "game/agency/news/News.h"
#include "game/agency/services/ServiceKeys.h"
#include "game/core/PlayerTestStore.h"
#include "game/discoveries/IFeaturedPlanetList.h"
#include "game/rockets/launch/ExpeditionManager.h"
#include "game/rockets/launch/ILaunchConversations.h"
#include "game/rockets/launch/LaunchKeys.h"
#include "game/rockets/launch/LaunchNews.h"
#include "game/rockets/launch/Rocket.h"
#include "game/rockets/launch/RocketAvailableButton.h"
#include "game/rockets/launch/RocketBase.h"
#include "game/rockets/launch/RocketButton.h"
#include "game/rockets/launch/RocketData.h"
#include "game/rockets/launch/RocketStore.h"
#include "support/SentenceCoverage.h"

namespace game {
namespace {

constexpr float kFrame = 1.f / 60.f;

TEST(RocketDataTest, TheRecordKeepsItsThreeFieldsInOrder) {
    const RocketData rocket("RocketMiner", "rocket_miner", RocketData::kMiner);
    EXPECT_EQ(rocket.ToString(), R"({"rocketID":"RocketMiner","spriteRes":"rocket_miner","type":"Minerio"})");
    // Reading goes by field name, so the order in the text does not matter, although ToString
    // writes a fixed one.
    const RocketData back = RocketData::FromText(R"({"type":"Satellite","rocketID":"R","spriteRes":"s"})");
    EXPECT_EQ(back.rocketID, "R");
    EXPECT_EQ(back.spriteRes, "s");
    EXPECT_EQ(back.type, "Satellite");
    // Empty, cut off, not an object, or a field of the wrong type: each gives an empty record
    // instead of an exception, so callers test for an empty type.
    for (const char* bad : {"", "{", "[]", "42", R"({"rocketID":7})"}) {
        const RocketData empty = RocketData::FromText(bad);
        EXPECT_TRUE(empty.rocketID.empty() && empty.type.empty()) << bad;
    }
}

TEST(ExpeditionTimerText, ShowsTwoDigitsEach) {
    EXPECT_EQ(ExpeditionManager::TimerText(3.f, 5.f), "03:05");
    // Seconds are cut, not rounded: 2.9 shows as 02 and 59.5 as 59, so the display does not reach
    // 60.
    EXPECT_EQ(ExpeditionManager::TimerText(3.f, 2.9f), "03:02");
    EXPECT_EQ(ExpeditionManager::TimerText(0.f, 0.f), "00:00");
    EXPECT_EQ(ExpeditionManager::TimerText(12.f, 59.5f), "12:59");
}

// Counts the talks instead of showing them, so a test can tell that one was asked for and how
// often.
class Conversations : public ILaunchConversations {
  public:
    void TutorialLaunchRocket() override { ++launchTalks; }
    void ShowSuccessRocket() override { ++successTalks; }
    int launchTalks = 0;
    int successTalks = 0;
};

// Stands in for the planet list. The selection starts out empty, meaning no planet is chosen,
// until a test fills it.
class FeaturedList : public IFeaturedPlanetList {
  public:
    void OnFeaturedPlanet(const std::string&) override {}
    std::optional<FeaturedPlanetSelection> Selected() override { return selection; }
    std::optional<FeaturedPlanetSelection> selection;
};

// The shop, the pad and the expedition in a small world, run frame by frame.
class LaunchStockTest : public test::PlayerTestStore {
  protected:
    void SetUp() override {
        test::PlayerTestStore::SetUp();
        world = std::make_unique<sa::World>();
        test_support::BindMissions(*world);
        // The services are bound before the objects that use them are created.
        world->services().Bind<ILaunchConversations>(talks);
        world->services().Bind<IFeaturedPlanetList>(featured);
        economy().showWarning = [this](const std::string& t) { warnings.push_back(t); };
        news = world->CreateObject("News")->AddComponent<News>();
        // With no random items to draw from, the queue holds just the news of launches, which the
        // tests count.
        news->randomNews.clear();

        sa::GameObject* shop = world->CreateObject("Shop");
        expedition = shop->AddComponent<ExpeditionManager>();
        expedition->robotMinerExpeditionTimer = sa::Handle<sa::Label>(world->CreateObject("T", shop)->AddComponent<sa::Label>());
        for (const char* kind : {RocketData::kSatellite, RocketData::kMiner}) {
            auto* b = world->CreateObject(std::string("Offer") + kind, shop)->AddComponent<RocketButton>();
            // The id is built from the stored type text, so the miner's offer is "RocketMinerio",
            // unlike the id used in the record test above.
            b->rocketID = std::string("Rocket") + kind;
            b->spriteRes = "rocket";
            b->type = kind;
            b->price = 40000;
            b->priceText = sa::Handle<sa::Label>(world->CreateObject("Price", &b->gameObject())->AddComponent<sa::Label>());
            offers.push_back(b);
        }

        sa::GameObject* padObject = world->CreateObject("Pad");
        pad = padObject->AddComponent<RocketBase>();
        // The rocket hangs on the rotor and the rotor on the pad, so turning the arm carries the
        // rocket along. That is why its local and world positions are checked separately below.
        sa::GameObject* rotor = world->CreateObject("Rotor", padObject);
        pad->rotor = rotor->handle();
        pad->counting = sa::Handle<sa::Label>(world->CreateObject("Count", padObject)->AddComponent<sa::Label>());
        rocket = world->CreateObject("Rocket", rotor)->AddComponent<Rocket>();
        pad->rocket = sa::Handle<Rocket>(rocket);
        for (RocketButton* offer : offers) {
            // One button per offer stands on the pad, matched to it by rocketID, but they share a
            // single Rocket and a single base.
            auto* s = world->CreateObject(offer->rocketID, padObject)->AddComponent<RocketAvailableButton>();
            s->rocketID = offer->rocketID;
            s->rocketRealMode = sa::Handle<Rocket>(rocket);
            s->base = sa::Handle<RocketBase>(pad);
            standing.push_back(s);
        }
        // Enough for two rockets at 40000 each, so a refused second purchase cannot be put down to
        // a lack of money.
        Player::SetMoney(100000);
        // One frame lets the components start before a test uses them.
        Run(kFrame);
    }
    void TearDown() override {
        // The world goes first, while the store its components work with is still set up.
        world.reset();
        test::PlayerTestStore::TearDown();
    }
    void Run(float seconds) {
        // The small slack absorbs rounding in the summed steps. Without it, 0.2 s could take a
        // thirteenth frame when twelve steps add up to just under 0.2.
        for (float t = 0.f; t < seconds - 1e-4f; t += kFrame) {
            world->Frame(kFrame);
            clock += kFrame;
        }
    }
    float RotorAngle() const { return pad->rotor->transform().localEulerZ(); }

    std::unique_ptr<sa::World> world;
    float clock = 0.f;  // seconds run
    std::shared_ptr<Conversations> talks = std::make_shared<Conversations>();
    std::shared_ptr<FeaturedList> featured = std::make_shared<FeaturedList>();
    std::vector<std::string> warnings;
    // These plain pointers belong to the world and are valid only until it is reset.
    News* news = nullptr;
    ExpeditionManager* expedition = nullptr;
    std::vector<RocketButton*> offers;
    std::vector<RocketAvailableButton*> standing;
    RocketBase* pad = nullptr;
    Rocket* rocket = nullptr;
};

TEST_F(LaunchStockTest, ABoughtRocketTakesThePadAndIsStored) {
    EXPECT_EQ(offers[0]->LabelText(), "40k");
    offers[0]->Buy();
    EXPECT_EQ(Player::GetMoney(), 60000);
    EXPECT_TRUE(Player::IsUnlocked("RocketSatellite"));
    EXPECT_TRUE(Player::IsUnlocked(LaunchKeys::kRocketOnPad));
    // A purchase is stored in several places: the current rocket, the list of ids and a record for
    // each rocket, from which RocketStore reads the type.
    EXPECT_EQ(Player::Get(LaunchKeys::kCurrentRocket), "RocketSatellite");
    EXPECT_EQ(Player::GetStringArray(LaunchKeys::kRocketList), std::vector<std::string>{"RocketSatellite"});
    EXPECT_EQ(RocketStore::GetRocket("RocketSatellite").type, RocketData::kSatellite);
    EXPECT_EQ(talks->launchTalks, 1);
    EXPECT_EQ(offers[0]->LabelText(), "Active");
    EXPECT_EQ(offers[1]->LabelText(), "occupied");
    // The pad holds one rocket: the other offer is not sold meanwhile.
    offers[1]->Buy();
    EXPECT_EQ(Player::GetMoney(), 60000);
    EXPECT_FALSE(Player::IsUnlocked("RocketMinerio"));
    EXPECT_TRUE(standing[0]->Available());
    EXPECT_FALSE(standing[1]->Available());
}

TEST_F(LaunchStockTest, AMissingOrDamagedRecordReadsAsEmpty) {
    EXPECT_TRUE(RocketStore::GetRocket("Nothing").type.empty());
    Player::Set(LaunchKeys::kRocketData.For("RocketSatellite"), "{not json");
    // Cleared so that the check below sees only what reading the damaged record logs.
    logs.clear();
    EXPECT_TRUE(RocketStore::GetRocket("RocketSatellite").type.empty());
    EXPECT_FALSE(logs.empty());
    // On the pad such a rocket only runs the common steps: no satellite, no expedition.
    Player::UnlockItem("RocketSatellite");
    // The launch still uses up the unlock and counts as a pad launch; only the effects that depend
    // on the type are left out.
    standing[0]->Use();
    EXPECT_EQ(Player::Get(ServiceKeys::kInternetSatellites), 0);
    EXPECT_FALSE(ExpeditionManager::Running());
    EXPECT_FALSE(Player::IsUnlocked("RocketSatellite"));
    EXPECT_EQ(Player::Get(LaunchKeys::kPadLaunches), 1);
}

// Truck 44 s, the arm turning up, a countdown from 10, the lift-off; then the expedition runs out
// at 3:02 and the shop sells again.
TEST_F(LaunchStockTest, APadLaunchRunsItsTimingAndTheExpeditionBlocksTheShop) {
    offers[0]->Buy();
    standing[0]->Use();
    const float tapped = clock;
    EXPECT_EQ(Player::Get(ServiceKeys::kInternetSatellites), 1);
    EXPECT_TRUE(Player::IsUnlocked(LaunchKeys::kFirstRocketLaunch));
    EXPECT_FALSE(Player::IsUnlocked(LaunchKeys::kRocketOnPad));
    EXPECT_FALSE(Player::IsUnlocked("RocketSatellite"));
    EXPECT_EQ(Player::Get(LaunchKeys::kPadLaunches), 1);
    ASSERT_EQ(news->queue.size(), 1u);
    EXPECT_NE(news->queue.back().find("launches new satellite"), std::string::npos);
    EXPECT_FALSE(standing[0]->Available());

    // No rocket is sold while the expedition runs.
    Run(kFrame);
    EXPECT_EQ(offers[1]->LabelText(), "expedition");
    offers[1]->Buy();
    EXPECT_FALSE(Player::IsUnlocked("RocketMinerio"));
    EXPECT_EQ(expedition->robotMinerExpeditionTimer->text(), "03:02");

    // With the single frame above this makes about 43.92 s, just short of the truck's 44; the 0.2
    // s that follow take it past.
    Run(43.9f);
    EXPECT_FALSE(pad->rotate);
    EXPECT_FLOAT_EQ(RotorAngle(), 0.f);
    Run(0.2f);
    EXPECT_TRUE(pad->rotate);
    Run(4.f);  // the arm is up by now and the count has begun
    EXPECT_NEAR(RotorAngle(), 90.f, 5.f);
    EXPECT_FALSE(rocket->init);
    EXPECT_GT(pad->counter, 0.f);
    EXPECT_LE(pad->counter, 10.f);
    // The counter is read once, before the call, so this runs exactly what is left of the
    // countdown, plus two frames of margin.
    Run(pad->counter + 2 * kFrame);
    EXPECT_TRUE(rocket->init);
    EXPECT_FALSE(pad->rotate);
    int liftOffs = 0;
    rocket->onLiftOff.AddListener([&liftOffs] { ++liftOffs; });
    const sa::Vec3 start = rocket->transform().position();
    // The rocket waits about three seconds between init and canFly: 2.9 s is too short, and 0.2 s
    // more is enough.
    Run(2.9f);
    EXPECT_FALSE(rocket->canFly);
    EXPECT_EQ(rocket->transform().position().y, start.y);
    EXPECT_EQ(liftOffs, 0);
    Run(0.2f);
    EXPECT_TRUE(rocket->canFly);
    EXPECT_EQ(liftOffs, 1);
    // Straight up in the world, though it still lies on the turned arm here, to yOffset above where
    // it stood; there it is out of sight and leaves the scene.
    Run(0.1f);
    EXPECT_GT(rocket->transform().position().y, start.y);
    EXPECT_NEAR(rocket->transform().position().x, start.x, 1e-3f);
    Run(1.f);
    // The event fires once, not on each frame of the flight.
    EXPECT_EQ(liftOffs, 1);
    EXPECT_NEAR(rocket->transform().position().y, start.y + rocket->yOffset, 1e-3f);
    EXPECT_FALSE(rocket->gameObject().activeSelf());

    // 3:02 from the tap, the expedition ends.
    while (ExpeditionManager::Running() && clock < 400.f) Run(kFrame);
    EXPECT_NEAR(clock - tapped, 182.f, 0.1f);
    // The end of the expedition removes its stored minutes, and the offer goes from "expedition"
    // back to its price.
    EXPECT_FALSE(Player::HasKey(LaunchKeys::kExpeditionMin.name()));
    EXPECT_EQ(offers[1]->LabelText(), "40k");
    offers[1]->Buy();
    EXPECT_TRUE(Player::IsUnlocked("RocketMinerio"));
}

// A rocket put back on the pad starts still, whatever its last flight left behind.
TEST_F(LaunchStockTest, ARocketPutBackOnThePadWaitsForItsCountdown) {
    // These are the leftovers of a flight: with init and canFly still set, the rocket would move
    // off at once.
    rocket->init = true;
    rocket->canFly = true;
    rocket->force = 50.f;
    rocket->counter = 9.f;
    // The scene puts it back onto the arm first: the position set is the arm's.
    sa::Vec3 whenPutBack{-1.f, -1.f, -1.f};
    rocket->onPutOnPad.AddListener([this, &whenPutBack] { whenPutBack = rocket->transform().localPosition(); });
    rocket->transform().SetLocalEulerZ(30.f);
    offers[0]->Buy();
    standing[0]->Use();
    // The event comes before kOnPad is applied, so a listener may hang the rocket back on the arm
    // without upsetting its final local position.
    EXPECT_EQ(whenPutBack, sa::Vec3{});
    EXPECT_EQ(rocket->transform().localEulerZ(), 0.f);
    EXPECT_FALSE(rocket->init);
    EXPECT_FALSE(rocket->canFly);
    EXPECT_EQ(rocket->force, 0.f);
    EXPECT_EQ(rocket->counter, 0.f);
    const sa::Vec3 onPad = RocketAvailableButton::kOnPad;
    // Still within the truck's 44 s, so nothing may have moved the rocket yet.
    Run(30.f);
    EXPECT_EQ(rocket->transform().localPosition().x, onPad.x);
    EXPECT_EQ(rocket->transform().localPosition().y, onPad.y);
}

TEST_F(LaunchStockTest, AMiningRobotNeedsAPlanetAndItsNewsNamesThePlanet) {
    offers[1]->Buy();
    standing[1]->Use();
    // Refused before anything is spent: the rocket stays unlocked, no expedition starts and no
    // news goes out, so the player can pick a planet and tap again.
    EXPECT_EQ(warnings, std::vector<std::string>{"\nPlease select a planet"});
    EXPECT_TRUE(Player::IsUnlocked("RocketMinerio"));
    EXPECT_FALSE(ExpeditionManager::Running());
    EXPECT_TRUE(news->queue.empty());

    StarEntity2 planet;
    planet.name = "Kepler Rosa";
    featured->selection = FeaturedPlanetSelection{"featured_planet2", planet};
    standing[1]->Use();
    // The store keeps the list's key for the planet, while the news must show its name. The two
    // searches below check that the name is there and that the key has not slipped into the text.
    EXPECT_EQ(Player::Get(LaunchKeys::kCurrentFeaturedPlanet), "featured_planet2");
    EXPECT_TRUE(ExpeditionManager::Running());
    ASSERT_EQ(news->queue.size(), 1u);
    EXPECT_NE(news->queue.back().find("Kepler Rosa"), std::string::npos) << news->queue.back();
    EXPECT_EQ(news->queue.back().find("featured_planet"), std::string::npos) << news->queue.back();
}

TEST(LaunchStockSentences, AreInEveryLanguage) {
    // The warning appears above with a line break in front, but the sentence to translate is
    // listed without it.
    test_support::ExpectEverySentenceInEveryLanguage(
        {"Active", "occupied", "expedition", "Please select a planet", LaunchNews::kSatellite, LaunchNews::kPlanet,
         "Ready-made rockets", "Satellite rocket", "Puts an internet satellite in orbit", "Mining robot rocket",
         "Sends a robot to the selected planet", "Expedition", "New rocket on the pad",
         "Tap it on the pad to launch it"});
}

}  // namespace
}  // namespace game
