#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/driver/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/world2d/PhysicsSystem.h"
#include "engine/world2d/Rigidbody2D.h"
#include <cstdlib>
#include "game/rockets/RocketBuilder.h"
#include "game/rockets/RocketControllerDirection.h"
#include "game/rockets/RocketComponent.h"
#include "support/HeadlessGame.h"
#include "support/TestFolder.h"

namespace {

namespace fs = std::filesystem;

// The road from the loading screen into the rocket builder, its first-use help closed.
const char* kIntoBuilder =
    "wait 3.5\n"
    "tap BeginCanvas/SwitchTheme/Content/Languages/en-US\n"
    "wait 1.5\n"
    "set-int prop_did_welcome_tutorial 1\n"
    "set-int prop_did_department_tutorial 1\n"
    "set-int prop_did_sell_tutorial 1\n"
    "set-int tut_explorator_piece 1\n"
    "set-int tut_satellite_piece 1\n"
    "set-int already_did_rocket_tutorial 1\n"
    "tap BeginCanvas/SwitchTheme/Content/ThemeChoiceGroup/Play\n"
    "wait 2.5\n"
    "drag 540 1400 540 700 0.5\n"
    "wait 1.5\n"
    "tap AgencyMap/LaunchSite\n"
    "wait 3\n";

// A builder of the running game with rockets laid out part by part on the grid.
class RocketFlightSceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = test_support::FreshTestFolder("rocket-flight");
        runtime = test_support::OpenHeadlessGame(dir / "save");
        ASSERT_TRUE(runtime);
        ASSERT_TRUE(test_support::RunPlaytest(*runtime, kIntoBuilder));
        builder = game::RocketBuilder::GetRocketBuilder();
        ASSERT_NE(builder, nullptr);
        ASSERT_TRUE(builder->isActiveAndEnabled());
    }
    void TearDown() override {
        runtime.reset();
        fs::remove_all(dir);
    }
    sa::World& world() { return runtime->world(); }

    // A part of the palette's kind at a cell of the grid (in cells from the rocket's origin).
    sa::GameObject* Place(const std::string& kind, int cx, int cy) {
        sa::GameObject* rocket = world().FindPath("RocketBuilder/Rocket");
        const sa::Vec3 o = rocket->transform().position();
        return sa::Templates::Default().Instantiate(world(), "RocketPart/" + kind, rocket,
                                                    sa::Vec3{o.x + 0.5f * cx, o.y + 0.5f * cy, 0.f});
    }
    void Frames(float seconds) { runtime->RunFrames(static_cast<int>(std::lround(seconds / runtime->frameTime()))); }

    fs::path dir;
    std::unique_ptr<sa::Runtime> runtime;
    game::RocketBuilder* builder = nullptr;
};

}  // namespace
