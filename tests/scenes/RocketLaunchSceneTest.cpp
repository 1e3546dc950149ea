/*
 * Drives the rocket builder of a whole headless game and checks what a launch leaves behind in the
 * Player store, the news queue and the scene. The fixture plays a script up to the launch site,
 * borrows the running builder and binds its own featured planet list, so a test decides which
 * planet is picked. Tests place parts under the rocket, call the builder directly instead of
 * tapping, and run frames wherever time has to pass. Contacts with a goal are reported by hand, so
 * no rocket has to fly there.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/driver/Runtime.h"
#include "game/agency/news/News.h"
#include "game/agency/services/InternetServiceSatelliteEntity.h"
#include "game/agency/services/ServiceKeys.h"
#include "game/core/store/Player.h"
#include "game/discoveries/IFeaturedPlanetList.h"
#include "game/discoveries/StarCatalogue.h"
#include "game/rockets/MinimapManager.h"
#include "game/rockets/RocketBuilder.h"
#include "game/rockets/RocketKeys.h"
#include "engine/ui/Label.h"
#include "game/rockets/launch/LaunchKeys.h"
#include "support/HeadlessGame.h"
#include "support/PlaytestRoads.h"
#include "support/SentenceCoverage.h"
#include "support/TestFolder.h"

namespace {

namespace fs = std::filesystem;
using game::LaunchKeys;
using game::Player;
using game::RocketBuilder;

// The flags go through RoadOntoTheMap, while the gestures are appended behind its road, so they
// play last. The final wait gives the builder time to open before SetUp asks for it.
const std::string kIntoBuilder = test_support::RoadOntoTheMap(
    "set-int tut_explorator_piece 1\n"
    "set-int tut_satellite_piece 1\n"
    "set-int tut_quest_piece 1\n"
    "set-int already_did_rocket_tutorial 1\n") +
    "drag 540 1400 540 700 0.5\n"
    "wait 1.5\n"
    "tap AgencyMap/LaunchSite\n"
    "wait 3\n";

// A featured planet list whose pick the test sets.
class FeaturedList : public game::IFeaturedPlanetList {
  public:
    // Ignores what the game reports, so the pick changes only when a test assigns it.
    void OnFeaturedPlanet(const std::string&) override {}
    // Hands out a copy, and nullopt until a test sets a pick.
    std::optional<game::FeaturedPlanetSelection> Selected() override { return selection; }
    std::optional<game::FeaturedPlanetSelection> selection;
};

// Real launches from the builder of the running game.
class RocketLaunchSceneTest : public ::testing::Test {
  protected:
    // A failed ASSERT here keeps the test body from running, so tests may use runtime and builder
    // without checking them.
    void SetUp() override {
        dir = test_support::FreshTestFolder("rocket-launch");
        runtime = test_support::OpenHeadlessGame(dir / "save");
        ASSERT_TRUE(runtime);
        ASSERT_TRUE(test_support::RunPlaytest(*runtime, kIntoBuilder));
        builder = RocketBuilder::GetRocketBuilder();
        ASSERT_NE(builder, nullptr);
        // Bound after the script has run, so it is this list the launch checks ask. The pointer is
        // shared: a later change to featured->selection counts without binding again.
        world().services().Bind<game::IFeaturedPlanetList>(featured);
    }
    void TearDown() override {
        // The game goes before its folder, since its save lives in there.
        runtime.reset();
        fs::remove_all(dir);
    }
    sa::World& world() { return runtime->world(); }
    // Puts a part on the rocket's grid, whose cells are half a unit wide and counted from the
    // rocket's own position: cell (-1, 0) lies 0.5 to the left, cell (0, 2) 1.0 above. The
    // builder's scene must be open, because the rocket is looked up by path and used at once.
    sa::GameObject* Place(const std::string& kind, int cx, int cy) {
        sa::GameObject* rocket = world().FindPath("RocketBuilder/Rocket");
        const sa::Vec3 o = rocket->transform().position();
        return sa::Templates::Default().Instantiate(world(), "RocketPart/" + kind, rocket,
                                                    sa::Vec3{o.x + 0.5f * cx, o.y + 0.5f * cy, 0.f});
    }
    // Five parts: a row of three engines, a tank on the middle one and the goal on top. The goal
    // decides which kind of flight it is. The short run of frames lets the new parts settle in
    // before a test launches.
    void Rocket(const std::string& goal) {
        Place("Engine", -1, 0);
        Place("Engine", 0, 0);
        Place("Engine", 1, 0);
        Place("Tank", 0, 1);
        Place(goal, 0, 2);
        Frames(0.1f);
    }
    // Rounds to the nearest whole frame, so a quotient such as 5.9999 still runs 6 frames instead
    // of 5.
    void Frames(float seconds) { runtime->RunFrames(static_cast<int>(std::lround(seconds / runtime->frameTime()))); }
    bool Warned() { return world().FindPath("Popups/NotEnoughWarn")->activeSelf(); }
    // Gives an empty string when the text or its label is missing, so a search in it fails as a
    // normal expectation instead of crashing.
    std::string Warning() {
        sa::GameObject* text = world().FindPath("Popups/NotEnoughWarn/Text");
        const auto* label = text ? text->GetComponent<sa::Label>() : nullptr;
        return label ? label->text() : std::string();
    }
    // A copy of the queue, empty when there is no news object.
    std::vector<std::string> News() {
        auto* news = game::News::GetNews();
        return news ? std::vector<std::string>(news->queue.begin(), news->queue.end()) : std::vector<std::string>{};
    }

    fs::path dir;
    std::unique_ptr<sa::Runtime> runtime;
    // Not owned: it belongs to the running game and must not be used after the runtime is reset.
    RocketBuilder* builder = nullptr;
    std::shared_ptr<FeaturedList> featured = std::make_shared<FeaturedList>();
};

TEST_F(RocketLaunchSceneTest, TheLaunchButtonChecksItsGoalTheFundsAndThePlanet) {
    // Nothing has been placed yet, so the launch is refused with a warning and the first launch
    // stays locked.
    builder->RealLaunch();
    EXPECT_FALSE(builder->playMode);
    EXPECT_TRUE(Warned());
    EXPECT_FALSE(Player::IsUnlocked(LaunchKeys::kFirstRocketLaunch));

    // A robot flight needs a live pick in the featured list.
    Rocket("Explorer");
    // The Explorer goal has switched the minimap to planets. The refusals below depend on that
    // mode, hence the ASSERT.
    ASSERT_EQ(game::MinimapManager::GetMinimapManager()->mode, game::MinimapManager::kPlanet);
    builder->RealLaunch();
    EXPECT_FALSE(builder->playMode);
    EXPECT_FALSE(builder->realMode);
    // The pop-up may still be open from the first refusal, so its text is what tells the two
    // reasons apart.
    EXPECT_NE(Warning().find("Please select a planet"), std::string::npos) << Warning();
    // Without any list at all, the same.
    world().services().Absent<game::IFeaturedPlanetList>("no list in this test");
    builder->RealLaunch();
    EXPECT_FALSE(builder->playMode);

    // In debt the parts (free) are still too dear.
    world().services().Bind<game::IFeaturedPlanetList>(featured);
    game::StarEntity2 planet;
    planet.name = "Kepler Rosa";
    featured->selection = game::FeaturedPlanetSelection{"featured_planet1", planet};
    // With parts that cost 0, a balance of -10 is refused and a balance of 0 is enough.
    Player::SetMoney(-10);
    builder->RealLaunch();
    EXPECT_FALSE(builder->playMode);
    Player::SetMoney(0);
    builder->RealLaunch();
    EXPECT_TRUE(builder->playMode);
    EXPECT_TRUE(builder->realMode);
    EXPECT_TRUE(Player::IsUnlocked(LaunchKeys::kFirstRocketLaunch));
}

TEST_F(RocketLaunchSceneTest, ATestFlightPaysNothingAndARealOnePaysEveryContact) {
    Rocket("Satellite");
    builder->Play();
    builder->Reach(RocketBuilder::Reached::Satellite);
    EXPECT_EQ(Player::Get(game::ServiceKeys::kInternetSatellites), 0);
    EXPECT_TRUE(Player::GetStringArray(game::ServiceKeys::kSatelliteList).empty());
    // Ends the test flight, so the real launch starts from the builder again.
    builder->Stop();

    builder->RealLaunch();
    ASSERT_TRUE(builder->realMode);
    // Every part reports the same touch: it pays once.
    builder->Reach(RocketBuilder::Reached::Satellite);
    builder->Reach(RocketBuilder::Reached::Satellite);
    // Two reports with no frame between them count as one contact. After 0.6 seconds of frames the
    // next report counts anew, within the same flight.
    EXPECT_EQ(Player::Get(game::ServiceKeys::kInternetSatellites), 1);
    Frames(0.6f);
    builder->Reach(RocketBuilder::Reached::Satellite);
    EXPECT_EQ(Player::Get(game::ServiceKeys::kInternetSatellites), 2);
    EXPECT_EQ(Player::Get(LaunchKeys::kSatelliteLaunches), 2);
    // One launch, yet two rockets: the totals grow with each paid contact, not with each start.
    EXPECT_EQ(Player::Get(LaunchKeys::kTotalRockets), 2);
    EXPECT_TRUE(Player::IsUnlocked(LaunchKeys::kExpedition));
    const auto ids = Player::GetStringArray(game::ServiceKeys::kSatelliteList);
    ASSERT_EQ(ids.size(), 2u);
    // The digit after the dash is the satellite's place in the list, 0 and then 1, followed by
    // four more digits, as in Satellite-01234.
    EXPECT_TRUE(std::regex_match(ids[0], std::regex("Satellite-0[0-9]{4}"))) << ids[0];
    EXPECT_TRUE(std::regex_match(ids[1], std::regex("Satellite-1[0-9]{4}"))) << ids[1];
    const auto records = game::InternetServiceSatelliteEntity::GetInternetServiceSatelliteEntities();
    EXPECT_EQ(records[1].signalRange, 1);
    // Each satellite has its own record under a key made from its id. The text is compared whole,
    // so field order and spacing matter.
    EXPECT_EQ(Player::Get(game::ServiceKeys::kSatelliteRecord.For(ids[0])),
              "{\"id\":\"" + ids[0] + "\",\"signalRange\":1}");
    bool satelliteNews = false;
    for (const std::string& n : News()) satelliteNews |= n.find("launches new satellite") != std::string::npos;
    EXPECT_TRUE(satelliteNews);
    // A second later the services panel shows the satellites.
    Frames(1.2f);
    EXPECT_TRUE(world().FindPath("ServicesPanel/SafeArea/Panel")->activeSelf());

    // The ground ends a real flight: the rocket is rebuilt as placed.
    builder->Reach(RocketBuilder::Reached::Fail);
    EXPECT_FALSE(builder->playMode);
    EXPECT_FALSE(builder->realMode);
}

TEST_F(RocketLaunchSceneTest, PieceMissionsWantExactlyFiveTwelveOrEighteenParts) {
    const struct {
        int parts;
        const char* mission;  // null: none
    } cases[] = {{4, nullptr}, {5, "rocket_5_comps_obj"}, {6, nullptr}, {11, nullptr},
                 {12, "rocket_12_comps_obj"}, {13, nullptr}, {18, "rocket_18_comps_obj"}, {19, nullptr}};
    const char* all[] = {"rocket_5_comps_obj", "rocket_12_comps_obj", "rocket_18_comps_obj"};
    for (const auto& c : cases) {
        // Unlocks stay in the store, so every mission is locked again or one case would leak into
        // the next.
        for (const char* id : all) Player::LockItem(id);
        // Sets the count directly, so no parts need placing. With 5 only the first mission
        // unlocks; 4 and 6 unlock none.
        builder->totalConnectedComponents = c.parts;
        builder->CheckAndCompletePieceMissions();
        // All three are checked each time, which also catches a wrong mission unlocking. A null
        // mission ends the condition before a string is built from it.
        for (const char* id : all)
            EXPECT_EQ(Player::IsUnlocked(id), c.mission && std::string(c.mission) == id) << c.parts << " " << id;
    }
}

TEST_F(RocketLaunchSceneTest, QuestLaunchesCountToThreeAndSixOnly) {
    Player::Set(game::RocketKeys::kActiveLaunchQuest, "{\"name\":\"probe\"}");
    Rocket("Satellite");
    builder->RealLaunch();
    ASSERT_TRUE(builder->realMode);
    // The success below raises the count from 2 to 3, which unlocks the first milestone.
    Player::Set(LaunchKeys::kQuestLaunches, 2);
    builder->SuccessQuest();
    EXPECT_TRUE(Player::IsUnlocked(LaunchKeys::kQuestLaunchTrigger));
    EXPECT_TRUE(Player::IsUnlocked("3_rock_quest"));
    Player::LockItem("3_rock_quest");
    // Starting at 6, the next success makes 7 and steps past the second milestone. Nothing
    // unlocks, so the count must equal 3 or 6, not merely reach it. The first milestone was locked
    // again above to show the same for 3.
    Player::Set(LaunchKeys::kQuestLaunches, 6);
    Frames(0.6f);
    builder->SuccessQuest();
    EXPECT_EQ(Player::Get(LaunchKeys::kQuestLaunches), 7);
    EXPECT_FALSE(Player::IsUnlocked("3_rock_quest"));
    EXPECT_FALSE(Player::IsUnlocked("6_rock_quest"));
}

// The planet's news names the planet, never its store key; with no live pick a success does nothing.
TEST_F(RocketLaunchSceneTest, ARobotReachesThePickedPlanetAndItsNewsNamesIt) {
    game::StarEntity2 planet;
    planet.name = "Kepler Rosa";
    planet.type = "planet";
    featured->selection = game::FeaturedPlanetSelection{"featured_planet2", planet};
    Rocket("Explorer");
    builder->RealLaunch();
    ASSERT_TRUE(builder->realMode);
    // The launch needed a pick, but here it disappears during the flight. The success then counts
    // nothing, though the flight goes on and can still succeed below.
    featured->selection.reset();
    builder->SuccessPlanet();
    EXPECT_EQ(Player::Get(LaunchKeys::kPlanetLaunches), 0);
    EXPECT_FALSE(Player::IsUnlocked(LaunchKeys::kExpedition));

    featured->selection = game::FeaturedPlanetSelection{"featured_planet2", planet};
    Frames(0.6f);
    builder->SuccessPlanet();
    // The store keeps the list's key, while the catalogue and the news go by the planet's name.
    EXPECT_EQ(Player::Get(LaunchKeys::kCurrentFeaturedPlanet), "featured_planet2");
    EXPECT_EQ(Player::Get(LaunchKeys::kPlanetLaunches), 1);
    EXPECT_TRUE(Player::IsUnlocked(LaunchKeys::kExpedition));
    EXPECT_TRUE(game::StarCatalogue::HasPlanetAvailableRobotPlanets("Kepler Rosa"));
    bool named = false;
    for (const std::string& n : News()) {
        // Searches for the key without its number, so any featured planet's key in any news item
        // fails.
        EXPECT_EQ(n.find("featured_planet"), std::string::npos) << n;
        named |= n.find("Kepler Rosa") != std::string::npos;
    }
    EXPECT_TRUE(named);
}

TEST(RocketLaunchSentences, AreInEveryLanguage) {
    test_support::ExpectEverySentenceInEveryLanguage(
        {"Launch", "New internet satellite", "New robot launched", "New quest completed", RocketBuilder::kSelectPlanet});
}

}  // namespace
