#pragma once

namespace sa {
class GameObject;
class World;
struct Vec3;
}  // namespace sa

namespace game {

// The shooting gallery's rules: when asteroids come, what a shot finds and what a hit pays.
class AsteroidGallery {
  public:
    static constexpr float kSpawnSeconds = 3.f;
    static constexpr int kAsteroidLayer = 9;  // the only bodies a shot looks at
    static constexpr const char* kAsteroidTag = "Asteroid";
    static constexpr const char* kRevenueFlag = "AsteroidMinigameRevenue";  // the doubled pay, bought
    static constexpr float kFinishDistance = 0.1f;
    static constexpr int kHitCoins = 2;

    // A frame of the spawn clock: true when an asteroid is due this frame (the clock restarts),
    // then the frame's time is counted.
    static bool Tick(float& counter, float dt);
    static int HitReward(bool revenueUnlocked) { return revenueUnlocked ? 8 : 4; }
    // The asteroid a shot at this world point hits: the first collider of the asteroid layer there,
    // when it is tagged as an asteroid; null for empty sky or anything else.
    static sa::GameObject* ShotAt(sa::World& world, const sa::Vec3& point);
    // Whether a collider with any tag lies under the point (the cross-hair turns red over one).
    static bool TaggedUnder(sa::World& world, const sa::Vec3& point);
};

}  // namespace game
