#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/driver/Runtime.h"
#include "game/core/signals/IMissionSignal.h"
#include "support/HeadlessGame.h"
#include "support/TestFolder.h"
#include "support/TestStore.h"

namespace {

std::string Join(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names) out += "\n  " + n;
    return out;
}

// Every service a subsystem requires is bound (or declared absent with its reason) once the main
// scene runs, and none of them outlives it when another scene loads.
TEST(MainSceneServicesTest, EverythingRequiredIsBoundAndGoesWithTheScene) {
    const test_support::TestFolder dir("services");
    auto game = test_support::OpenHeadlessGame(dir / "save");
    ASSERT_TRUE(game);
    sa::Runtime& runtime = *game;
    std::istringstream start("wait 3.5\n");
    std::ostringstream out;
    ASSERT_EQ(runtime.RunScript(start, out), 0) << out.str();

    sa::World& world = runtime.world();
    ASSERT_EQ(world.scenes().activeScene(), "SampleScene");
    EXPECT_TRUE(world.services().MissingRequired().empty())
        << "required but unbound:" << Join(world.services().MissingRequired());
    for (const auto& absence : world.services().Absences()) EXPECT_FALSE(absence.empty());
    EXPECT_NE(world.services().Get<game::IMissionSignal>(), nullptr);

    world.scenes().LoadScene("Demo");
    EXPECT_EQ(world.services().Get<game::IMissionSignal>(), nullptr);
}

}  // namespace
