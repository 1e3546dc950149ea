#pragma once
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/physics/FixtureDef.h"
#include "engine/util/Vec2.h"

namespace sa {

enum class BodyType : uint8_t { Static, Kinematic, Dynamic };

// Everything a body starts with. Angles are radians, counter-clockwise.
struct BodyDef {
    BodyType type = BodyType::Static;
    Vec2 position{};
    float angle = 0.f;
    Vec2 linearVelocity{};
    float angularVelocity = 0.f;
    // Template mass: kept across static/dynamic switches and returned by GetMass in every type. > 0.
    float mass = 1.f;
    float linearDamping = 0.f;
    float angularDamping = 0.f;
    float gravityScale = 1.f;
    // Caps on speed (units/s) and spin (rad/s), held after every step; infinity = only Box2D's own
    // per-step limits. > 0.
    float maxLinearSpeed = std::numeric_limits<float>::infinity();
    float maxAngularSpeed = std::numeric_limits<float>::infinity();
    bool fixedRotation = false;
    bool bullet = false;
    bool sleepingAllowed = false;  // the game's bodies never sleep unless told
    bool enabled = true;           // false: not simulated, not in contacts nor point queries
    uint64_t userData = 0;         // the caller's back-reference (an engine handle)
    std::vector<FixtureDef> fixtures;
};

}  // namespace sa
