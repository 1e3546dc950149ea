/*
 * Three-component counterpart of Vec2, with conversions both ways: xy() drops z, and the
 * constructor from Vec2 takes a z or sets 0.
 */
#pragma once
#include <cmath>

#include "engine/util/Vec2.h"

namespace sa {

// 3D vector in 32-bit floats; z orders sprites and picks the nearest collider.
struct Vec3 {
    float x = 0.f, y = 0.f, z = 0.f;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0.f) : x(x_), y(y_), z(z_) {}
    // Explicit, so a flat vector never turns into one with z = 0 unnoticed.
    constexpr explicit Vec3(Vec2 v, float z_ = 0.f) : x(v.x), y(v.y), z(z_) {}
    constexpr Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    // Multiplies component by component: (1, 2, 3) scaled by (2, 2, 1) gives (2, 4, 3).
    constexpr Vec3 Scale(const Vec3& o) const { return {x * o.x, y * o.y, z * o.z}; }
    Vec3& operator+=(const Vec3& o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vec3& operator-=(const Vec3& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    // Compares z too and allows no tolerance; compare xy() when depth should not count.
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec2 xy() const { return {x, y}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    static constexpr Vec3 One() { return {1.f, 1.f, 1.f}; }
};

}  // namespace sa
