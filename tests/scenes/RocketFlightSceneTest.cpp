#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/driver/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/world2d/FixedJoint2D.h"
#include "engine/world2d/PhysicsSystem.h"
#include "engine/world2d/Rigidbody2D.h"
#include "game/core/store/Player.h"
#include "game/rockets/BuilderInputEvents.h"
#include "game/rockets/MinimapManager.h"
#include "game/rockets/PlaceComponentButton.h"
#include "game/rockets/RocketBuilder.h"
#include "game/rockets/RocketComponent.h"
#include "game/rockets/RocketControllerDirection.h"
#include "game/rockets/RocketKeys.h"
#include "game/rockets/RocketTrack.h"
#include "game/rockets/TurbineForce.h"
#include "support/HeadlessGame.h"
#include "support/PlaytestRoads.h"
#include "support/TestFolder.h"

namespace {

namespace fs = std::filesystem;

// The road from the loading screen into the rocket builder, its first-use help closed.
const std::string kIntoBuilder = test_support::RoadOntoTheMap(
    "set-int tut_explorator_piece 1\n"
    "set-int tut_satellite_piece 1\n"
    "set-int already_did_rocket_tutorial 1\n") +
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
    game::RocketComponent* Part(sa::GameObject* o) { return o->GetComponent<game::RocketComponent>(); }
    // The rocket of the palette's kinds used below: three engines in a row, a tank on the middle one
    // and the goal on top.
    std::vector<sa::GameObject*> Rocket(const std::string& goal = "Satellite") {
        return {Place("Engine", -1, 0), Place("Engine", 0, 0), Place("Engine", 1, 0), Place("Tank", 0, 1),
                Place(goal, 0, 2)};
    }
    void Frames(float seconds) { runtime->RunFrames(static_cast<int>(std::lround(seconds / runtime->frameTime()))); }

    fs::path dir;
    std::unique_ptr<sa::Runtime> runtime;
    game::RocketBuilder* builder = nullptr;
};


TEST_F(RocketFlightSceneTest, PartsSnapAndAWholeRocketDragLeavesItsHolderHome) {
    game::BuilderInputEvents* input = game::BuilderInputEvents::GetBuilderInputEvents();
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->FixObjectInGrid(sa::Vec3{-0.1f, 0.74f, 0.f}), (sa::Vec3{-0.5f, 0.5f, 0.f}));
    sa::GameObject* a = Place("Body", 0, 0);
    sa::GameObject* b = Place("Tank", 1, 0);
    Frames(0.1f);
    sa::GameObject* holder = world().FindPath("RocketBuilder/Rocket");
    const sa::Vec3 home = holder->transform().position();
    // Pressed on empty space above the rocket, dragged by a cell and a bit right and two cells down.
    input->Press({home.x + 0.1f, home.y + 3.1f, 0.f});
    input->DragTo({home.x + 0.8f, home.y + 2.1f, 0.f});
    Frames(0.05f);
    EXPECT_EQ(holder->transform().position(), (sa::Vec3{home.x + 0.5f, home.y - 1.f, 0.f}));
    input->Release();
    EXPECT_EQ(holder->transform().position(), home);
    EXPECT_EQ(a->transform().position(), (sa::Vec3{home.x + 0.5f, home.y - 1.f, 0.f}));
    EXPECT_EQ(b->transform().position(), (sa::Vec3{home.x + 1.f, home.y - 1.f, 0.f}));
    EXPECT_EQ(world().FindPath("RocketBuilder/DragParent"), nullptr);
}

// A part removed while it is dragged (an expiring quest goal, a remove button) is let go of at
// once: the drag never moves it again and the release only drops the carrier.
TEST_F(RocketFlightSceneTest, APartRemovedWhileDraggedIsNeverTouchedAfter) {
    game::BuilderInputEvents* input = game::BuilderInputEvents::GetBuilderInputEvents();
    game::Player::Set(game::RocketKeys::kActiveLaunchQuest, "Deliver a probe");
    sa::GameObject* quest = Place("QuestPiece", 0, 0);  // the goal of a chosen quest stays
    sa::GameObject* body = Place("Body", 2, 0);
    Frames(0.1f);
    const sa::Vec3 at = quest->transform().position();
    input->Press(at);
    ASSERT_EQ(input->draggingComponent.get(), Part(quest));
    input->DragTo({at.x + 1.f, at.y + 1.f, 0.f});
    Frames(0.05f);
    EXPECT_EQ(quest->transform().position(), (sa::Vec3{at.x + 1.f, at.y + 1.f, 0.f}));
    // Removed as a remover does it (the expiring quest, a remove button, DestroyComponent): at once
    // for the builder and the drag, the object itself at the end of the frame.
    const sa::Handle<sa::GameObject> gone(quest);
    const sa::Vec3 left = quest->transform().position();
    Part(quest)->Remove();
    input->DragTo({at.x + 3.f, at.y + 2.f, 0.f});
    input->ApplyDrag();
    EXPECT_EQ(quest->transform().position(), left);
    EXPECT_EQ(input->draggingComponent.get(), nullptr);
    input->Release();
    EXPECT_FALSE(input->holding);
    Frames(0.1f);
    EXPECT_EQ(gone.get(), nullptr);
    EXPECT_EQ(world().FindPath("RocketBuilder/DragParent"), nullptr);
    EXPECT_EQ(body->transform().position().x, at.x + 1.f);  // the rest of the rocket stays put
    EXPECT_EQ(builder->rocketDetails().weigth(), Part(body)->Mass());
}

TEST_F(RocketFlightSceneTest, GoalPartsChooseTheTargetAndAFlightNeedsOne) {
    Place("Body", 0, 0);
    Frames(0.1f);
    builder->Play();
    EXPECT_FALSE(builder->playMode);
    EXPECT_TRUE(world().FindPath("Popups/NotEnoughWarn")->activeSelf());
    game::MinimapManager* minimap = game::MinimapManager::GetMinimapManager();
    const sa::Handle<sa::GameObject> satellite(Place("Satellite", 0, 1));
    Frames(0.1f);
    EXPECT_EQ(minimap->mode, "Satellite");
    EXPECT_TRUE(minimap->targetSatellite->activeSelf());
    EXPECT_FALSE(minimap->target->activeSelf());
    // A second goal replaces the first, whatever its kind, and its target shows.
    game::PlaceComponentButton* explorer = nullptr;
    for (auto* b : world().FindObjectsOfType<game::PlaceComponentButton>(true))
        if (b->rocketComponentResource == "RocketPart/Explorer") explorer = b;
    ASSERT_NE(explorer, nullptr);
    explorer->Place();
    Frames(0.1f);
    EXPECT_EQ(satellite.get(), nullptr);
    EXPECT_EQ(minimap->mode, "Planet");
    EXPECT_TRUE(minimap->target->activeSelf());
    EXPECT_FALSE(minimap->targetSatellite->activeSelf());
    // A quest goal without a quest goes at once.
    game::Player::Set(game::RocketKeys::kActiveLaunchQuest, "");
    const sa::Handle<sa::GameObject> quest(Place("QuestPiece", 0, 1));
    Frames(0.1f);
    EXPECT_EQ(quest.get(), nullptr);
    EXPECT_TRUE(world().FindPath("Popups/NotEnoughWarn")->activeSelf());
}

// The placed structure welds at the start of a flight and joins the goal part; a part one cell
// apart touches nothing and falls. Stop puts every part back as placed, with full tanks, no joints
// and no trail.
TEST_F(RocketFlightSceneTest, TheStructureWeldsALonePartFallsAndStopRebuildsAsPlaced) {
    std::vector<sa::GameObject*> parts = Rocket();
    sa::GameObject* lone = Place("Body", 4, 0);
    Frames(0.1f);
    std::vector<std::pair<sa::Vec3, float>> placed;
    for (sa::GameObject* p : parts) placed.emplace_back(p->transform().position(), p->transform().eulerZ());
    const sa::Vec3 lonePlaced = lone->transform().position();
    builder->Play();
    Frames(3.f);
    EXPECT_FALSE(game::Player::IsUnlocked(game::Player::kCanDoBonus));  // no bonus moment in flight
    EXPECT_EQ(builder->totalConnectedComponents, 5);  // the goal part counts itself
    EXPECT_TRUE(Part(parts[0])->isInImportantPieceGroup);
    EXPECT_FALSE(Part(lone)->isInImportantPieceGroup);
    EXPECT_TRUE(Part(lone)->joints.empty());
    EXPECT_LT(lone->transform().position().y, lonePlaced.y);  // fell to the pad
    EXPECT_GT(parts[4]->transform().position().y, placed[4].first.y + 10.f);  // the rocket flew
    EXPECT_LT(Part(parts[3])->tankCapacity, Part(parts[3])->defaultTankCapacity);
    EXPECT_FALSE(world().FindObjectsWithTag(game::RocketTrack::kTag).empty());
    for (auto* engine : world().FindObjectsOfType<game::TurbineForce>()) EXPECT_TRUE(engine->burning());

    builder->Stop();
    runtime->RunFrames(1);
    for (size_t i = 0; i < parts.size(); ++i) {
        EXPECT_EQ(parts[i]->transform().position(), placed[i].first) << i;
        EXPECT_EQ(parts[i]->transform().eulerZ(), placed[i].second) << i;
        EXPECT_TRUE(parts[i]->GetComponents<sa::FixedJoint2D>().empty() ||
                    parts[i]->GetComponent<sa::FixedJoint2D>()->gameObject().destroyed() ||
                    Part(parts[i])->joints.empty());
    }
    EXPECT_EQ(Part(parts[3])->tankCapacity, Part(parts[3])->defaultTankCapacity);
    EXPECT_EQ(builder->totalConnectedComponents, 0);
    EXPECT_TRUE(game::Player::IsUnlocked(game::Player::kCanDoBonus));
    Frames(0.1f);
    EXPECT_TRUE(world().FindObjectsWithTag(game::RocketTrack::kTag).empty());
    for (sa::GameObject* p : parts) EXPECT_TRUE(p->GetComponents<sa::FixedJoint2D>().empty());
    for (auto* engine : world().FindObjectsOfType<game::TurbineForce>()) EXPECT_FALSE(engine->burning());
}

// All engines drain the group's tanks one after the other, the first to join first.
TEST_F(RocketFlightSceneTest, EnginesDrainOneTankAfterTheOther) {
    std::vector<sa::GameObject*> parts{Place("Engine", 0, 0), Place("Tank", 0, 1), Place("Tank", 0, 2),
                                       Place("Explorer", 0, 3)};
    Frames(0.1f);
    builder->Play();
    Frames(2.f);
    game::RocketComponent* a = Part(parts[1]);
    game::RocketComponent* b = Part(parts[2]);
    const bool aFirst = a->tankCapacity < a->defaultTankCapacity;
    game::RocketComponent* first = aFirst ? a : b;
    game::RocketComponent* second = aFirst ? b : a;
    EXPECT_LT(first->tankCapacity, first->defaultTankCapacity);
    EXPECT_EQ(second->tankCapacity, second->defaultTankCapacity);
    const auto& order = builder->group().mainGroup();
    const auto at = [&order](int id) { return std::find(order.begin(), order.end(), id) - order.begin(); };
    EXPECT_LT(at(first->id()), at(second->id()));  // it joined first
    // One engine drains 2 a second: the first tank runs dry, then the second feeds the engine.
    Frames(first->defaultTankCapacity / 2.f);
    EXPECT_FALSE(first->tank);
    EXPECT_LT(second->tankCapacity, second->defaultTankCapacity);
}

// Left turns the rocket counter-clockwise and wins when both are held; above the ceiling the
// rocket coasts without gravity, which comes back once the flight stops.
TEST_F(RocketFlightSceneTest, SteeringTurnsTheRocketAndGravityEndsAtTheCeiling) {
    std::vector<sa::GameObject*> parts = Rocket();
    Frames(0.1f);
    builder->Play();
    sa::PhysicsSystem& physics = sa::PhysicsSystem::Of(world());
    Frames(1.f);
    EXPECT_EQ(physics.gravity(), (sa::Vec2{0.f, -9.8f}));
    for (int i = 0; i < 60 && sa::Camera::Main(world())->transform().position().y < 700.f; ++i) Frames(0.5f);
    ASSERT_GE(sa::Camera::Main(world())->transform().position().y, 700.f);
    EXPECT_EQ(physics.gravity(), (sa::Vec2{0.f, 0.f}));

    sa::Rigidbody2D* goal = parts[4]->GetComponent<sa::Rigidbody2D>();
    struct Case {
        bool left, right;
        float sign;
    };
    game::RocketControllerDirection *left = nullptr, *right = nullptr;
    for (auto* button : world().FindObjectsOfType<game::RocketControllerDirection>(true))
        (button->trigger == "Left" ? left : right) = button;
    ASSERT_TRUE(left && right);
    for (const Case& c : {Case{true, false, 1.f}, Case{false, true, -1.f}, Case{true, true, 1.f}}) {
        left->holding = c.left;
        right->holding = c.right;
        Frames(0.1f);
        EXPECT_EQ(builder->tTest, 200.f * c.sign);
        EXPECT_GT(goal->angularVelocity() * c.sign, 0.f) << c.left << c.right;
    }
    left->holding = right->holding = false;
    Frames(0.1f);
    EXPECT_EQ(builder->tTest, 0.f);
    builder->Stop();
    EXPECT_EQ(physics.gravity(), (sa::Vec2{0.f, -9.8f}));
}

TEST_F(RocketFlightSceneTest, TheFuelHoseSpansItsEnds) {
    Frames(0.1f);
    const sa::Vec3 a = world().FindPath("RocketBuilder/LaunchTower/TowerArm")->transform().position();
    const sa::Vec3 b = world().FindPath("RocketBuilder/LaunchPad/FuelPort")->transform().position();
    const sa::Transform& hose = world().FindPath("RocketBuilder/Hose")->transform();
    EXPECT_NEAR((hose.position() - (a + b) * 0.5f).Length(), 0.f, 1e-4f);
    EXPECT_NEAR(hose.localScale().x, (a - b).Length(), 1e-4f);
    EXPECT_NEAR(hose.eulerZ(), std::atan2(a.y - b.y, a.x - b.x) * 180.f / 3.14159265f, 1e-3f);
}

// The same rocket flown twice from the same seed ends in the same pose, to the last bit.
TEST(RocketDeterminismTest, TheSameFlightEndsInTheSamePose) {
    const auto fly = [](const fs::path& folder) {
        auto runtime = test_support::OpenHeadlessGame(folder);
        EXPECT_TRUE(runtime);
        EXPECT_TRUE(test_support::RunPlaytest(*runtime, kIntoBuilder));
        sa::World& world = runtime->world();
        sa::GameObject* rocket = world.FindPath("RocketBuilder/Rocket");
        const sa::Vec3 o = rocket->transform().position();
        std::vector<sa::GameObject*> parts;
        for (auto [kind, x, y] : {std::tuple{"Engine", -1, 0}, std::tuple{"Engine", 1, 0}, std::tuple{"Body", 0, 0},
                                  std::tuple{"Tank", 0, 1}, std::tuple{"Explorer", 0, 2}})
            parts.push_back(sa::Templates::Default().Instantiate(world, std::string("RocketPart/") + kind, rocket,
                                                                 sa::Vec3{o.x + 0.5f * x, o.y + 0.5f * y, 0.f}));
        runtime->RunFrames(6);
        game::RocketBuilder* builder = game::RocketBuilder::GetRocketBuilder();
        builder->Play();
        runtime->RunFrames(120);
        game::RocketControllerDirection* right = nullptr;
        for (auto* button : world.FindObjectsOfType<game::RocketControllerDirection>(true))
            if (button->trigger == "Right") right = button;
        right->holding = true;
        runtime->RunFrames(5);
        right->holding = false;
        runtime->RunFrames(300);
        std::vector<float> pose;
        for (sa::GameObject* p : parts) {
            const sa::Vec3 at = p->transform().position();
            pose.insert(pose.end(), {at.x, at.y, p->transform().eulerZ()});
        }
        return pose;
    };
    const fs::path dir = test_support::FreshTestFolder("rocket-determinism");
    const std::vector<float> first = fly(dir / "a");
    const std::vector<float> second = fly(dir / "b");
    fs::remove_all(dir);
    ASSERT_EQ(first.size(), second.size());
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
    EXPECT_GT(first[4 * 3 + 1], 50.f);  // it did fly
}

}  // namespace
