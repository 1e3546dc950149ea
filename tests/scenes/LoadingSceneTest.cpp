#include <gtest/gtest.h>

#include <filesystem>

#include "support/HeadlessGame.h"
#include "support/TestFolder.h"

namespace {

// With calm motion chosen, the loading screen's rocket is parked from the first frame instead of
// gliding in (the choice is read when the loading screen is built, so it comes from the last run).
TEST(LoadingSceneTest, TheRocketStandsParkedWithCalmMotion) {
    const std::filesystem::path dir = test_support::FreshTestFolder("loading-calm");
    {
        auto game = test_support::OpenHeadlessGame(dir / "save");
        ASSERT_TRUE(game);
        // Without it, the rocket starts off to the left.
        EXPECT_TRUE(test_support::RunPlaytest(*game,
                                              "frames 1\n"
                                              "expect-pos LoadingCanvas/Rocket -190 1150 30\n"
                                              "set-int prop_setting_reduced_motion 1\n"
                                              "frames 2\n"));
    }
    auto game = test_support::OpenHeadlessGame(dir / "save");
    ASSERT_TRUE(game);
    EXPECT_TRUE(test_support::RunPlaytest(*game,
                                          "frames 1\n"
                                          "expect-pos LoadingCanvas/Rocket 540 1150 0.5\n"
                                          "wait 2\n"
                                          "expect-pos LoadingCanvas/Rocket 540 1150 0.5\n"));
    game.reset();
    std::filesystem::remove_all(dir);
}

}  // namespace
