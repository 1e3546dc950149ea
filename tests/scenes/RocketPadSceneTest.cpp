#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/driver/Runtime.h"
#include "engine/render/SpriteRenderer.h"
#include "support/HeadlessGame.h"
#include "support/PlaytestRoads.h"
#include "support/TestFolder.h"

namespace {

namespace fs = std::filesystem;

// A rocket bought at the pad's hangar, waiting on the erector.
const std::string kRocketOnThePad = test_support::RoadOntoTheMap(
    "set-int prop_level 2\n"  // the pad opens at level 2
    "set-int prop_did_rocket_tutorial 1\n") +
    "set-int prop_money 100000\n"
    "drag 540 1400 540 1000 0.3\n"
    "wait 1\n"
    "tap AgencyMap/RocketPad\n"
    "wait 0.6\n"
    "tap RocketShop/SafeArea/Panel/RocketSatellite/Buy\n"
    "wait 0.6\n"
    "tap RocketShop/SafeArea/NewRocket/Close\n"
    "wait 1.5\n"
    "tap Popups/LevelUp/Close\n"
    "wait 0.6\n";

class RocketPadSceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = test_support::FreshTestFolder("rocket-pad");
        runtime = test_support::OpenHeadlessGame(dir / "save");
        ASSERT_TRUE(runtime);
        ASSERT_TRUE(test_support::RunPlaytest(*runtime, kRocketOnThePad));
    }
    void TearDown() override {
        runtime.reset();
        fs::remove_all(dir);
    }
    sa::World& world() { return runtime->world(); }
    sa::Color Lamp() {
        sa::GameObject* lamp = world().FindPath("AgencyMap/RocketPad/Beacon");
        EXPECT_NE(lamp, nullptr);
        return lamp ? lamp->GetComponent<sa::SpriteRenderer>()->color : sa::Color{};
    }

    fs::path dir;
    std::unique_ptr<sa::Runtime> runtime;
};

// The roof lamp is lit from the rocket's tap until it has flown; the rocket rides the arm up, then
// climbs straight up in the world, free of it.
TEST_F(RocketPadSceneTest, TheLampShowsARocketOutOnThePadThatLiftsOffFreeOfTheArm) {
    const sa::Color dim = Lamp();
    ASSERT_TRUE(test_support::RunPlaytest(*runtime, "tap AgencyMap/RocketPad/RocketSatellite\nwait 0.2\n"));
    const sa::Color lit = Lamp();
    EXPECT_NE(lit, dim);
    sa::GameObject* rocket = world().FindPath("AgencyMap/RocketPad/Pad/Rotor/Rocket");
    ASSERT_NE(rocket, nullptr);
    const sa::Handle<sa::GameObject> ref = rocket->handle();

    // The truck's run, the arm up and the count from 10: the rocket still rides the arm.
    ASSERT_TRUE(test_support::RunPlaytest(*runtime, "wait 58\n"));
    ASSERT_TRUE(ref.get());
    EXPECT_EQ(rocket->parent(), world().FindPath("AgencyMap/RocketPad/Pad/Rotor"));
    const sa::Vec3 standing = rocket->transform().position();

    // Three seconds after the count: off, free of the arm, straight up.
    float x = standing.x;
    bool freed = false, rose = false;
    for (int frame = 0; frame < 300 && rocket->activeSelf(); ++frame) {
        runtime->RunFrames(1);
        if (rocket->parent() == world().FindPath("AgencyMap/RocketPad")) freed = true;
        x = rocket->transform().position().x;
        if (rocket->transform().position().y > standing.y + 1.f) rose = true;
        EXPECT_NEAR(x, standing.x, 1e-3f);
    }
    EXPECT_TRUE(freed);
    EXPECT_TRUE(rose);
    // Out of sight it leaves the pad, and the lamp goes dim.
    EXPECT_FALSE(rocket->activeSelf());
    runtime->RunFrames(1);
    EXPECT_EQ(Lamp(), dim);
}

}  // namespace
