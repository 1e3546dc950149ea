#pragma once
#include <cstdint>
#include <variant>

#include "engine/physics/CollisionFilter.h"
#include "engine/util/Vec2.h"

namespace sa {

// Axis-aligned box in the body's frame (optionally offset and turned), given by half extents.
struct BoxShape {
    Vec2 halfExtents{0.5f, 0.5f};
    Vec2 center{};
    float angle = 0.f;  // radians, relative to the body
};

struct CircleShape {
    float radius = 0.5f;
    Vec2 center{};
};

using Shape = std::variant<BoxShape, CircleShape>;

// One collider of a body. There is no density: the body's mass (BodyDef::mass) is spread over its
// solid fixtures by area (see PhysicsWorld::SetMass).
struct FixtureDef {
    Shape shape = BoxShape{};
    bool sensor = false;    // reports contacts, never pushes
    float friction = 0.4f;  // the game's default material
    float restitution = 0.f;
    CollisionFilter filter{};
    uint64_t userData = 0;  // free for the caller (e.g. the collider's own object); 0 = none
    bool enabled = true;    // a disabled fixture neither touches nor is found by QueryPoint
};

}  // namespace sa
