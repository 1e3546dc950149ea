/*
 * Plays the asteroid gallery, the rover drive and the stone scattering in small worlds with chosen
 * frame lengths. The gallery creates asteroids from a named template and lets Follow carry them
 * along the path, while Fire pays for what lies under the cross-hair. For the rover, a click on
 * the terrain sets a target, a marker runs ahead to it and the rover turns and drives after the
 * marker, leaving wheel marks. Templates, the random source and the player's money are shared
 * outside the worlds, so the fixture sets them up and clears the random script.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/util/MathUtil.h"
#include "engine/util/Random.h"
#include "engine/world2d/BoxCollider2D.h"
#include "engine/world2d/CircleCollider2D.h"
#include "engine/world2d/Rigidbody2D.h"
#include "game/core/PlayerTestStore.h"
#include "game/core/store/Player.h"
#include "game/presentation/buttons/WorldButton.h"
#include "game/presentation/buttons/WorldButtonInput.h"
#include "game/presentation/tags/MultiTag.h"
#include "game/presentation/visibility/Follow.h"
#include "game/rockets/minigames/AsteroidGallery.h"
#include "game/rockets/minigames/AsteroidMinigame.h"
#include "game/rockets/minigames/AsteroidSpin.h"
#include "game/rockets/minigames/PEPlayer.h"
#include "game/rockets/minigames/PEProcedural.h"
#include "game/rockets/minigames/PEWheelMark.h"
#include "game/rockets/minigames/RoverDrive.h"

namespace game {
namespace {

void Frames(sa::World& world, int n, float dt) {
    for (int i = 0; i < n; ++i) world.Frame(dt);
}

class Minigames : public test::PlayerTestStore {
  protected:
    void SetUp() override {
        test::PlayerTestStore::SetUp();
        sa::Templates::Default().Register("TestAsteroid", [](sa::World& w, sa::GameObject* parent) {
            sa::GameObject* a = w.CreateObject("Asteroid", parent);
            a->AddComponent<sa::SpriteRenderer>();
            // A spin other than 1 shows that the game multiplies the template's own value instead
            // of replacing it.
            a->AddComponent<AsteroidSpin>()->degreesPerSecond = 0.5f;
            return a;
        });
    }
    void TearDown() override {
        // The random source is shared, so numbers left in the script would be drawn by the next
        // test.
        sa::Random::Default().ClearScript();
        test::PlayerTestStore::TearDown();
    }

    sa::World world;
};

// The gallery with its path from (-5, 0) to (5, 0) and the cross-hair at the origin.
struct Gallery {
    AsteroidMinigame* game;
    sa::GameObject* asteroids;
    sa::SpriteRenderer* aim;

    explicit Gallery(sa::World& world) {
        sa::GameObject* root = world.CreateObject("Gallery");
        sa::GameObject* begin = world.CreateObject("Begin", root);
        begin->transform().SetPosition({-5.f, 0.f, 0.f});
        sa::GameObject* end = world.CreateObject("End", root);
        end->transform().SetPosition({5.f, 0.f, 0.f});
        asteroids = world.CreateObject("Asteroids", root);
        aim = world.CreateObject("CrossHair", root)->AddComponent<sa::SpriteRenderer>();
        game = root->AddComponent<AsteroidMinigame>();
        game->begin = begin->handle();
        game->end = end->handle();
        game->crossHair = sa::Handle<sa::SpriteRenderer>(aim);
        game->asteroidResource = "TestAsteroid";
        game->asteroidLayer = asteroids->handle();
    }
    size_t flying() const { return asteroids->childCount(); }
};

TEST_F(Minigames, GallerySendsAnAsteroidEveryThreeSecondsAtTheFrameScaledSpeed) {
    Gallery g(world);
    EXPECT_EQ(g.game->asteroidSpeedMin, 20.f);
    EXPECT_EQ(g.game->asteroidSpeedMax, 100.f);
    // One speed for each of the two launches, in the order they are drawn.
    sa::Random::Default().ScriptFloats({50.f, 20.f});

    // A quarter is exact in binary, so twelve frames add up to exactly 3. That alone launches
    // nothing; the thirteenth frame does.
    Frames(world, 12, 0.25f);  // 3 s counted, none yet
    EXPECT_EQ(g.flying(), 0u);
    world.Frame(0.25f);
    ASSERT_EQ(g.flying(), 1u);
    sa::GameObject* first = g.asteroids->child(0);
    const auto* follow = first->GetComponent<Follow>();
    ASSERT_NE(follow, nullptr);
    // The drawn speed is multiplied by the length of the launching frame, 50 x 0.25 = 12.5, and
    // Follow keeps the result for the flight. The spin below takes the 50 unscaled: 0.5 x 50 = 25
    // degrees a second.
    EXPECT_FLOAT_EQ(follow->speed, 50.f * 0.25f);
    EXPECT_FLOAT_EQ(follow->minFinishDistance, 0.1f);
    EXPECT_FLOAT_EQ(first->GetComponent<AsteroidSpin>()->degreesPerSecond, 0.5f * 50.f);
    EXPECT_EQ(first->transform().position(), (sa::Vec3{-5.f, 0.f, 0.f}));

    // 10 units at 12.5 a second: in the fourth frame it lands on the far end and is gone.
    Frames(world, 3, 0.25f);
    EXPECT_EQ(g.flying(), 1u);
    world.Frame(0.25f);
    EXPECT_EQ(g.flying(), 0u);
    // Eleven frames have now passed since the launch, 2.75 s. The next is the twelfth, so this
    // wait is one frame shorter than the first.
    Frames(world, 7, 0.25f);
    EXPECT_EQ(g.flying(), 0u);
    world.Frame(0.25f);  // three seconds after the first
    EXPECT_EQ(g.flying(), 1u);
}

// What a shot under the cross-hair finds: an object there with a collider, its layer and its tags.
struct Target {
    int layer;
    std::vector<std::string> tags;
    int paid;  // per shot
    bool red;  // the cross-hair over it
};

TEST_F(Minigames, AShotPaysOnlyForAnAsteroidOfTheShotsLayerUnderTheCrossHair) {
    // Red and paid are separate answers: any tagged object here turns the cross-hair red, but a
    // shot pays only when both the tag and the layer fit.
    const Target cases[] = {
        {AsteroidGallery::kAsteroidLayer, {"Asteroid"}, 4, true},
        {AsteroidGallery::kAsteroidLayer, {"Planet"}, 0, true},  // tagged, not an asteroid
        {0, {"Asteroid"}, 0, true},                              // an asteroid off the shots' layer
        {AsteroidGallery::kAsteroidLayer, {}, 0, false},         // untagged
    };
    for (const Target& t : cases) {
        // A fresh world for each case, so that no rock of an earlier one lies under the aim.
        sa::World w;
        Gallery g(w);
        sa::GameObject* rock = w.CreateObject("Rock");
        rock->SetLayer(t.layer);
        rock->AddComponent<sa::CircleCollider2D>()->SetRadius(0.5f);
        rock->AddComponent<MultiTag>()->tags = t.tags;
        // The child called Hit carries the scorch mark. It starts switched off, and a paid hit
        // switches it on.
        sa::GameObject* mark = w.CreateObject("Hit", rock);
        auto* scorch = mark->AddComponent<sa::SpriteRenderer>();
        scorch->SetEnabled(false);
        // The cross-hair takes its colour during a frame, so one has to run after the rock is
        // placed or moved.
        w.Frame(0.01f);
        EXPECT_EQ(g.aim->color, t.red ? sa::Color(1.f, 0.f, 0.f, 1.f) : sa::Color::White()) << t.layer;

        // Money is kept in the store and outlives each world, so only the difference counts.
        const int before = Player::GetMoney();
        g.game->Fire();
        g.game->Fire();  // the asteroid flies on and is hit again
        EXPECT_EQ(Player::GetMoney() - before, 2 * t.paid) << t.layer;
        EXPECT_EQ(scorch->enabled(), t.paid > 0);

        rock->transform().SetPosition({3.f, 0.f, 0.f});  // off the aim: empty sky
        w.Frame(0.01f);
        EXPECT_EQ(g.aim->color, sa::Color::White());
        g.game->Fire();
        EXPECT_EQ(Player::GetMoney() - before, 2 * t.paid);
    }
}

TEST_F(Minigames, AHitPaysEightOnceTheRevenueUpgradeIsOwned) {
    EXPECT_EQ(AsteroidGallery::HitReward(false), 4);
    EXPECT_EQ(AsteroidGallery::HitReward(true), 8);
    Gallery g(world);
    sa::GameObject* rock = world.CreateObject("Rock");
    rock->SetLayer(AsteroidGallery::kAsteroidLayer);
    rock->AddComponent<sa::CircleCollider2D>();
    rock->AddComponent<MultiTag>()->tags = {"Asteroid"};
    world.Frame(0.01f);
    // Unlocked when the gallery is already running, so the reward has to be looked up at the shot
    // and not once at the start.
    Player::UnlockItem(AsteroidGallery::kRevenueFlag);
    g.game->Fire();
    EXPECT_EQ(Player::GetMoney(), 8);
}

// The rover at the origin nose up, its marker on it, its wheels behind and the terrain to tap.
struct Rover {
    PEPlayer* drive;
    sa::GameObject* rover;
    sa::GameObject* marker;
    sa::Rigidbody2D* body;
    WorldButton* terrain;
    PEWheelMark* wheels;
    sa::GameObject* marks;

    explicit Rover(sa::World& world) {
        sa::GameObject* root = world.CreateObject("Rover screen");
        sa::GameObject* ground = world.CreateObject("Terrain", root);
        ground->AddComponent<sa::BoxCollider2D>()->SetSize({20.f, 20.f});
        terrain = ground->AddComponent<WorldButton>();
        marks = world.CreateObject("Marks", root);
        marker = world.CreateObject("Marker", root);
        rover = world.CreateObject("Rover", root);
        body = rover->AddComponent<sa::Rigidbody2D>();
        // A kinematic body is moved by code and not by gravity or forces, so nothing but the drive
        // shifts the rover.
        body->SetBodyType(sa::BodyType::Kinematic);
        sa::GameObject* back = world.CreateObject("Wheels", rover);
        back->transform().SetLocalPosition({0.f, -0.2f, 0.f});
        wheels = back->AddComponent<PEWheelMark>();
        wheels->markRes = "TestMark";
        wheels->player = rover->handle();
        wheels->markLayer = marks->handle();
        drive = root->AddComponent<PEPlayer>();
        drive->player = rover->handle();
        drive->circle = marker->handle();
        drive->terrainWorldButton = sa::Handle<WorldButton>(terrain);
        sa::Templates::Default().Register(
            "TestMark", [](sa::World& w, sa::GameObject* parent) { return w.CreateObject("Mark", parent); });
    }
    void Tap(sa::World& world, sa::Vec3 at) {
        world.Frame(1.f / 60.f);  // started: the terrain's clicks are hooked
        // The click itself carries no position. The point is left in this static field, so it must
        // be written before the click is invoked.
        WorldButtonInput::lastWorldClickButton = at;
        terrain->onClick.Invoke();
    }
};

TEST_F(Minigames, TheRoverDrivesToATappedPointAndStopsOnIt) {
    Rover r(world);
    EXPECT_EQ(r.drive->playerSpeed, 3.f);
    EXPECT_EQ(r.drive->rotationSpeed, 4.f);
    r.Tap(world, {4.f, 3.f, 0.f});
    EXPECT_EQ(r.drive->target, (sa::Vec3{4.f, 3.f, 0.f}));

    world.Frame(0.05f);  // the marker runs ahead at 60 a second: 3 of the 5 units
    EXPECT_NEAR(sa::MathUtil::Distance(r.marker->transform().position(), {2.4f, 1.8f, 0.f}), 0.f, 1e-5f);
    // Another 3 units would overshoot the 2 that remain; the marker stops exactly on the target
    // instead.
    world.Frame(0.05f);
    EXPECT_EQ(r.marker->transform().position(), (sa::Vec3{4.f, 3.f, 0.f}));
    EXPECT_TRUE(r.body->simulated());
    // At 3 units a second the 5 units take under two seconds, so six leave ample time for turning
    // on the way.
    Frames(world, 60 * 6, 1.f / 60.f);
    const sa::Vec3 at = r.rover->transform().position();
    EXPECT_LT(sa::MathUtil::Distance(at, {4.f, 3.f, 0.f}), RoverDrive::kArrivedDistance);
    // Arriving switches the body's simulation off; it was on during the drive.
    EXPECT_FALSE(r.body->simulated());
    // Standing: it stays where it stopped.
    Frames(world, 30, 1.f / 60.f);
    EXPECT_EQ(r.rover->transform().position(), at);
}

TEST_F(Minigames, ATapCloserThanTheReachLeavesTheRoverStanding) {
    Rover r(world);
    // The point is about 0.22 away, too near to set off for, and the rover stays put for two full
    // seconds.
    r.Tap(world, {0.2f, 0.1f, 0.f});
    Frames(world, 120, 1.f / 60.f);
    EXPECT_EQ(r.rover->transform().position(), (sa::Vec3{0.f, 0.f, 0.f}));
    EXPECT_FALSE(r.body->simulated());
}

TEST(RoverDriveRules, TheRoverTurnsItsNoseTowardTheMarker) {
    // Angles count from the nose, which points along +y, and clockwise is negative. To the right
    // is 0 - 90 = -90, and straight down is -90 - 90 = -180.
    EXPECT_FLOAT_EQ(RoverDrive::Heading({0.f, 0.f, 0.f}, {0.f, 5.f, 0.f}), 0.f);    // straight ahead
    EXPECT_FLOAT_EQ(RoverDrive::Heading({0.f, 0.f, 0.f}, {5.f, 0.f, 0.f}), -90.f);  // to the right
    EXPECT_FLOAT_EQ(RoverDrive::Heading({1.f, 1.f, 0.f}, {1.f, -4.f, 0.f}), -180.f);
    // The turn is a share of the way: dt x rotationSpeed of it, all of it at 1 and beyond.
    auto turned = [](float dt) { return RoverDrive::Turn({}, -90.f, dt, 4.f).ZDegrees(); };
    // An angle of -45 may be read back as 315, so DeltaAngle compares around the full circle. The
    // share here is 0.125 x 4 = 0.5; for a dt of 1 it would be 4 and is held at 1.
    EXPECT_NEAR(sa::MathUtil::DeltaAngle(turned(0.125f), -45.f), 0.f, 1e-3f);
    EXPECT_NEAR(sa::MathUtil::DeltaAngle(turned(1.f), -90.f), 0.f, 1e-3f);
    // The marker moves at most 60 units a second in the screen plane.
    const sa::Vec3 m = RoverDrive::MarkerStep({0.f, 0.f, 2.f}, {100.f, 0.f, 5.f}, 0.5f);
    // Half a second allows 60 x 0.5 = 30 units. The depths of both points, 2 and 5, are dropped,
    // so the marker stays at z 0.
    EXPECT_EQ(m, (sa::Vec3{30.f, 0.f, 0.f}));
}

TEST_F(Minigames, WheelMarksAreLeftEveryFifthOfASecondAcrossTheRoversWay) {
    Rover r(world);
    r.rover->transform().SetEulerZ(30.f);
    Frames(world, 21, 0.1f);  // marks on frames 3, 5, ..., 21
    ASSERT_EQ(r.marks->childCount(), 10u);
    sa::GameObject* mark = r.marks->child(0);
    // A mark lies square to the rover's heading: 30 + 90 = 120. No tap was given, so the rover has
    // not moved and even the oldest mark is still where the wheels are.
    EXPECT_NEAR(mark->transform().eulerZ(), 120.f, 1e-3f);
    EXPECT_NEAR(sa::MathUtil::Distance(mark->transform().position(), r.wheels->transform().position()), 0.f, 1e-5f);

    // A long drive keeps only the newest marks.
    r.wheels->maxMarks = 4;
    Frames(world, 2, 0.1f);
    EXPECT_EQ(r.marks->childCount(), 4u);
    EXPECT_EQ(r.wheels->marksShown(), 4);
}

TEST_F(Minigames, StonesAreScatteredTenRoundsOfEveryKindWithinTheRadius) {
    for (const char* kind : {"TestStoneA", "TestStoneB"})
        sa::Templates::Default().Register(kind, [](sa::World& w, sa::GameObject* parent) {
            sa::GameObject* s = w.CreateObject("Stone", parent);
            // Each stone brings an offset of its own, which the scatter must keep in x and y but
            // not in depth. The middle of the circle is therefore (100 + 1, 0 + 2), and z comes
            // out as 0.
            s->transform().SetLocalPosition({1.f, 2.f, 3.f});
            return s;
        });
    sa::GameObject* layer = world.CreateObject("Stones");
    layer->transform().SetPosition({100.f, 0.f, 0.f});
    auto* scatter = world.CreateObject("Scatter")->AddComponent<PEProcedural>();
    EXPECT_EQ(scatter->generationRadius, 40.f);
    // Set before the first frame, since that is when the component scatters its stones.
    scatter->generationRadius = 2.f;
    scatter->stonesTypes = {"TestStoneA", "TestStoneB"};
    scatter->stoneLayer = layer->handle();
    world.Frame(0.01f);
    // Ten rounds with one stone of each of the two kinds.
    ASSERT_EQ(layer->childCount(), 20u);
    for (size_t i = 0; i < layer->childCount(); ++i) {
        const sa::Vec3 p = layer->child(i)->transform().position();
        EXPECT_EQ(p.z, 0.f);
        EXPECT_LE(sa::MathUtil::Distance(p, {101.f, 2.f, 0.f}), 2.f + 1e-4f);
    }
    // A further call adds another twenty and leaves the earlier stones in place.
    scatter->Generate();
    EXPECT_EQ(layer->childCount(), 40u);
}

}  // namespace
}  // namespace game
