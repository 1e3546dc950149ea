// The automatic player: a fresh agency played through the game's buttons grows, and the same seed
// plays the same game.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "scenes/autoplay/AutoPlayer.h"
#include "scenes/autoplay/EconomyChart.h"
#include "support/HeadlessGame.h"
#include "support/TestFolder.h"

namespace {

std::vector<scenes::EconomySample> PlayFresh(const std::filesystem::path& dir, double hours, std::string& csv) {
    auto game = test_support::OpenHeadlessGame(dir);
    if (!game) return {};
    scenes::AutoPlayer::Options options;
    options.hours = hours;
    scenes::AutoPlayer player(*game, options);
    EXPECT_TRUE(player.Begin());
    player.Play();
    csv = player.Csv();
    return player.samples();
}

TEST(AutoPlayer, AFreshAgencyGrowsThroughTheButtonsAndTheSameSeedPlaysTheSameGame) {
    test_support::TestFolder home("autoplay");
    std::string first, second;
    // Three minutes of play: a department bought, furnished, and its first bubbles collected.
    const std::vector<scenes::EconomySample> run = PlayFresh(home / "a", 3.0 / 60.0, first);
    PlayFresh(home / "b", 3.0 / 60.0, second);
    ASSERT_EQ(run.size(), 4u);  // the start and each game minute
    EXPECT_EQ(first, second);
    EXPECT_EQ(std::count(first.begin(), first.end(), '\n'), 5);

    const scenes::EconomySample& end = run.back();
    EXPECT_EQ(end.minute, 3);
    EXPECT_GT(end.spendDepartments + end.spendTables, 0) << first;  // a floor opened and furnished
    EXPECT_GT(end.asteroids, 0) << first;
    EXPECT_GT(end.incomeOther, 0) << first;  // bubbles collected
    for (const scenes::EconomySample& s : run) EXPECT_GE(s.money, 0) << first;

    std::string why;
    ASSERT_TRUE(scenes::EconomyChart::SavePng(run, "test", (home / "chart.png").string(), why)) << why;
    EXPECT_GT(std::filesystem::file_size(home / "chart.png"), 10'000u);
}

}  // namespace
