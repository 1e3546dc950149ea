#pragma once
#include <cstdint>
#include <functional>

namespace sa {

// Handle to a body of a PhysicsWorld: a slot index plus the slot's generation. A destroyed body's
// handle keeps its old generation, so it reads as missing (PhysicsWorld::IsAlive) even after the slot
// is reused. The default-constructed handle is null and never alive.
struct BodyId {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 = null
    constexpr bool IsNull() const { return generation == 0; }
    constexpr bool operator==(const BodyId&) const = default;
};

}  // namespace sa

template <>
struct std::hash<sa::BodyId> {
    size_t operator()(const sa::BodyId& id) const noexcept {
        return std::hash<uint64_t>{}((uint64_t(id.generation) << 32) | id.index);
    }
};
