#pragma once
#include <cstdint>
#include <functional>

namespace sa {

// Handle to a joint of a PhysicsWorld (index + generation, like BodyId). It reads as missing once
// the joint is destroyed, directly or because one of its bodies was.
struct JointId {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 = null
    constexpr bool IsNull() const { return generation == 0; }
    constexpr bool operator==(const JointId&) const = default;
};

}  // namespace sa

template <>
struct std::hash<sa::JointId> {
    size_t operator()(const sa::JointId& id) const noexcept {
        return std::hash<uint64_t>{}((uint64_t(id.generation) << 32) | id.index);
    }
};
