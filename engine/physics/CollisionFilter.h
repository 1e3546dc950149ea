#pragma once
#include <cstdint>
#include <stdexcept>

namespace sa {

// Layers of a fixture, as Box2D's b2Filter: 16 category bits. Two fixtures touch only when
// (a.category & b.mask) != 0 and (b.category & a.mask) != 0 (and at least one body is dynamic).
// Categories are always explicit: the game chooses which bit is "parts", "world buttons", "bubbles"...
// A fixture that must be found by PhysicsWorld::QueryPoint but never touch anything (buttons, bubbles,
// minimap areas) is made with CollisionFilter::QueryOnly(category): its mask is 0.
struct CollisionFilter {
    uint16_t category = 0x0001;
    uint16_t mask = 0xFFFF;

    static constexpr uint16_t kAllBits = 0xFFFF;

    // The category bit of layer n, n in [0, 15].
    static constexpr uint16_t Bit(int n) {
        if (n < 0 || n > 15) throw std::invalid_argument("CollisionFilter::Bit: layer out of [0, 15]");
        return static_cast<uint16_t>(1u << n);
    }
    static constexpr CollisionFilter Solid(uint16_t category_, uint16_t mask_ = kAllBits) {
        return CollisionFilter{category_, mask_};
    }
    static constexpr CollisionFilter QueryOnly(uint16_t category_) { return CollisionFilter{category_, 0}; }

    constexpr bool operator==(const CollisionFilter&) const = default;
};

}  // namespace sa
