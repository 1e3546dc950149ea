#pragma once
#include <cstdint>

#include "engine/physics/BodyId.h"

namespace sa {

enum class ContactPhase : uint8_t {
    Begin,  // the pair started touching during the last step (first contact)
    Stay,   // the pair is touching at the end of the step (every step, the first one included)
};

// One side of a touching pair, as it was at the end of the step.
struct ContactSide {
    BodyId body;
    uint64_t userData = 0;         // the body's user data
    uint64_t fixtureUserData = 0;  // the touching fixture's user data
    int fixtureIndex = -1;         // the touching fixture's index in its body
    uint16_t category = 0;         // the touching fixture's category bits
    bool sensor = false;
};

// Delivered once to each side: `self` is the body being told, `other` the one it touches.
struct ContactEvent {
    ContactPhase phase = ContactPhase::Begin;
    ContactSide self;
    ContactSide other;
};

}  // namespace sa
