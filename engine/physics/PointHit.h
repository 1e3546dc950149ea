#pragma once
#include <cstdint>

#include "engine/physics/BodyId.h"

namespace sa {

// A fixture found under a point by PhysicsWorld::QueryPoint.
struct PointHit {
    BodyId body;
    uint64_t userData = 0;         // the body's user data
    uint64_t fixtureUserData = 0;  // the fixture's user data
    int fixtureIndex = -1;
    uint16_t category = 0;
    bool sensor = false;
};

}  // namespace sa
