/*
 * Rotation type working on raw components, with the identity as default. Nothing here normalises:
 * a product multiplies the two lengths, and Rotate() scales the vector by the squared length, so
 * only a unit quaternion gives a pure rotation.
 */
#pragma once
#include <cmath>

#include "engine/util/Vec3.h"

namespace sa {

// Rotation quaternion with raw components (a shake may jitter them directly).
struct Quat {
    float x = 0.f, y = 0.f, z = 0.f, w = 1.f;
    constexpr Quat() = default;
    constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static Quat FromZDegrees(float deg) {
        const float half = deg * 0.5f * 3.14159265358979f / 180.f;
        return {0.f, 0.f, std::sin(half), std::cos(half)};
    }
    // Angle about z in degrees, in [0, 360).
    float ZDegrees() const {
        // Reads z and w only, so the angle is meaningful for rotations about z. FromZDegrees(-90)
        // comes back as 270.
        const float rad = 2.f * std::atan2(z, w);
        float deg = rad * 180.f / 3.14159265358979f;
        deg = std::fmod(deg, 360.f);
        if (deg < 0.f) deg += 360.f;
        return deg;
    }
    constexpr Quat operator*(const Quat& q) const {
        // a * b applies b first, then a.
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
                w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    constexpr Quat Inverse() const {
        const float n = x * x + y * y + z * z + w * w;
        // Dividing by the squared length gives a true inverse for non-unit values too; n must not
        // be 0.
        return {-x / n, -y / n, -z / n, w / n};
    }
    Vec3 Rotate(const Vec3& v) const {
        const Vec3 u{x, y, z};
        const float s = w;
        const float dotUV = u.x * v.x + u.y * v.y + u.z * v.z;
        const float dotUU = u.x * u.x + u.y * u.y + u.z * u.z;
        const Vec3 cross{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
        return u * (2.f * dotUV) + v * (s * s - dotUU) + cross * (2.f * s);
    }
    constexpr bool operator==(const Quat&) const = default;
};

}  // namespace sa
