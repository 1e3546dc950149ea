#pragma once
#include <algorithm>

#include "engine/core/World.h"
#include "engine/util/Vec3.h"
#include "game/core/CoreKeys.h"
#include "game/core/store/PlayerStore.h"

namespace game {

// The two ways the movement components close in on a point.
class Motion {
  public:
    // Straight toward `goal` by at most `maxStep`, landing exactly on it when closer than that.
    static sa::Vec3 MoveTowards(const sa::Vec3& from, const sa::Vec3& goal, float maxStep) {
        const sa::Vec3 d = goal - from;
        const float length = d.Length();
        if (length <= maxStep || length == 0.f) return goal;
        return from + d * (maxStep / length);
    }
    // The fraction clamp(f, 0, 1) of the way to `goal`.
    static sa::Vec3 Lerp(const sa::Vec3& from, const sa::Vec3& goal, float f) {
        return from + (goal - from) * std::clamp(f, 0.f, 1.f);
    }
    // Whether the player asks for calm motion: the world's setting, or the stored one the settings
    // panel keeps (the panel brings it to the world only while it is open).
    static bool Calm(const sa::World& world) {
        return world.reducedMotion() ||
               (PlayerStore::HasStore() && PlayerStore::IsUnlocked(CoreKeys::kReducedMotion));
    }
    static sa::Vec3 ClampToScreen(sa::Vec3 p, float width, float height) {
        p.x = std::clamp(p.x, 0.f, width);
        p.y = std::clamp(p.y, 0.f, height);
        return p;
    }
};

}  // namespace game
