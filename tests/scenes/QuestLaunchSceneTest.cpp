#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/driver/Runtime.h"
#include "game/core/store/Player.h"
#include "game/goals/quests/LaunchQuestBook.h"
#include "game/goals/quests/QuestKeys.h"
#include "support/HeadlessGame.h"
#include "support/PlaytestRoads.h"
#include "support/TestFolder.h"

namespace {

// Through the game's own buttons: the government's first quest is chosen from the list, a rocket with
// a quest piece is built at the launch site and flown to the quest's target, and the quest is
// completed from the builder's Quests button once a real launch reached it. The target stands where the
// quest placed it at random; the test moves it straight above the pad, where a rocket without steering
// flies.
const std::string kChooseQuestAndBuild = test_support::RoadOntoTheMap(
    "set-int tut_quest_piece 1\n"
    "set-int already_did_rocket_tutorial 1\n"
    "set-int prop_money 100000\n") +
    "wait 71.5\n"
    "tap QuestBadge/SafeArea/Pending/Badge\n"
    "wait 1\n"
    "tap QuestList/SafeArea/Panel/Scroll/Content/Quest/Go\n"
    "wait 0.5\n"
    "tap QuestList/SafeArea/Panel/Close\n"
    "wait 1\n"
    "drag 540 1400 540 700 0.5\n"
    "wait 1.5\n"
    "tap AgencyMap/LaunchSite\n"
    "wait 3\n"
    // Three engines side by side, a tank on the middle one, the quest piece on top.
    "drag 450 1770 540 1152 0.4\nwait 0.2\n"
    "drag 450 1770 444 1152 0.4\nwait 0.2\n"
    "drag 450 1770 636 1152 0.4\nwait 0.2\n"
    "drag 270 1770 540 1056 0.4\nwait 0.2\n"
    "drag 990 1770 540 960 0.4\nwait 0.5\n"
    "expect-active RocketBuilder/Rocket/QuestPiece true\n";

const char* kFlyToTheTarget =
    "tap RocketBuilderUi/SafeArea/Actions/Test\n"
    "wait 8\n"
    "expect-text RocketBuilderUi/SafeArea/FlightStatus/Outcome Target reached\n"
    // A test flight is no launch: the quest cannot be completed from it.
    "expect prop_completed_launch_quest_trigger 0\n"
    "tap RocketBuilderUi/SafeArea/Actions/Test\n"
    "wait 1\n";

// The real launch: its success at the quest's target leaves the trigger the quest list reads.
const char* kLaunchToTheTarget =
    "tap RocketBuilderUi/SafeArea/Actions/LaunchSlot/Launch\n"
    "wait 8\n"
    "expect-text RocketBuilderUi/SafeArea/FlightStatus/Outcome Target reached\n"
    "expect prop_completed_launch_quest_trigger 1\n"
    "wait 2\n"
    // The launch's experience brings a level.
    "tap Popups/LevelUp/Close\n"
    "wait 0.5\n";

// The quest completed from the builder's Quests button.
const char* kComplete =
    "tap RocketBuilderUi/SafeArea/Actions/Quests\n"
    "wait 1\n"
    "tap QuestList/SafeArea/Panel/Scroll/Content/Quest/Complete\n"
    "wait 2\n"
    "expect prop_total_quests 1\n"
    "expect prop_completed_launch_quest_trigger 0\n";

TEST(QuestLaunchSceneTest, AChosenQuestIsFlownToItsTargetAndCompletedOnceItsLaunchSucceeded) {
    const auto dir = test_support::FreshTestFolder("quest-launch");
    auto runtime = test_support::OpenHeadlessGame(dir / "save");
    ASSERT_TRUE(runtime);
    ASSERT_TRUE(test_support::RunPlaytest(*runtime, kChooseQuestAndBuild));
    sa::World& world = runtime->world();
    EXPECT_FALSE(game::Player::Get(game::QuestKeys::ActiveQuest()).empty());
    sa::GameObject* target = world.FindPath("RocketBuilder/Flight/QuestBeacon");
    sa::GameObject* piece = world.FindPath("RocketBuilder/Rocket/QuestPiece");
    ASSERT_TRUE(target && piece);
    const sa::Vec3 at = piece->transform().position();
    target->transform().SetPosition({at.x, at.y + 12.f, target->transform().position().z});
    ASSERT_TRUE(test_support::RunPlaytest(*runtime, kFlyToTheTarget));
    target->transform().SetPosition({at.x, at.y + 12.f, target->transform().position().z});
    ASSERT_TRUE(test_support::RunPlaytest(*runtime, kLaunchToTheTarget));

    const int money = game::Player::GetMoney();
    const int popularity = game::Player::GetPopularity();
    ASSERT_TRUE(test_support::RunPlaytest(*runtime, kComplete));
    EXPECT_EQ(game::Player::GetMoney(), money + 25000);
    EXPECT_EQ(game::Player::GetPopularity(), popularity + 15000);
    EXPECT_EQ(game::Player::Get(game::QuestKeys::ActiveQuest()), "");
    EXPECT_TRUE(game::LaunchQuestBook::Texts().empty());
    runtime.reset();
    std::filesystem::remove_all(dir);
}

}  // namespace
