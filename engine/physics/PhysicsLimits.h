#pragma once

namespace sa {

// Box2D 2.4's built-in per-step motion caps (b2_maxTranslation, b2_maxRotation in b2_common.h). They
// are left as they are; a body never moves more than this in one step whatever its velocity, so the
// real speed cap depends on the step length: at 0.02 s, 100 units/s and 25*pi (about 78.5) rad/s.
// A +-1000 torque on a 0.5-unit part reaches the spin cap in a few steps: angular damping matters.
inline constexpr float kMaxTranslationPerStep = 2.0f;                // units
inline constexpr float kMaxRotationPerStep = 0.5f * 3.14159265359f;  // radians

inline constexpr float MaxLinearSpeed(float stepLength) {
    return kMaxTranslationPerStep / stepLength;
}
inline constexpr float MaxAngularSpeed(float stepLength) {
    return kMaxRotationPerStep / stepLength;
}

}  // namespace sa
