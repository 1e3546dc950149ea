/*
 * Scalar, vector and quaternion maths built in layers: the clamped interpolations go through
 * Clamp01, and both Slerp versions fall back to linear weights where the angle is too small to
 * divide by. RotateTowards turns a step in degrees into a fraction with Angle and hands it to
 * Slerp. All functions are stateless, so calls may come in any order.
 */
#include "engine/util/MathUtil.h"

#include <algorithm>
#include <cmath>

namespace sa::MathUtil {

// A NaN fails both comparisons and comes back unchanged, so it passes through Clamp01 and Lerp as
// well.
float Clamp(float v, float lo, float hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
int Clamp(int v, int lo, int hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
float Clamp01(float v) {
    return Clamp(v, 0.f, 1.f);
}

float Lerp(float a, float b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}
float LerpUnclamped(float a, float b, float t) {
    // With t = 1 rounding can leave the result slightly off b, because b - a is rounded before a
    // is added back.
    return a + (b - a) * t;
}
Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)};
}
Vec3 Lerp(const Vec3& a, const Vec3& b, float t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)};
}

float MoveTowards(float current, float target, float maxDelta) {
    // Returning target itself makes the arrival exact, so callers can compare with ==. From 9
    // toward 10 with maxDelta 3 gives 10, from 0 it gives 3.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDelta) {
    const Vec2 d = target - current;
    const float len = d.Length();
    // The zero test matters when maxDelta is negative: equal points then fail the first test and
    // would divide by 0.
    if (len <= maxDelta || len == 0.f) return target;
    return current + d / len * maxDelta;
}

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDelta) {
    const Vec3 d = target - current;
    const float len = d.Length();
    if (len <= maxDelta || len == 0.f) return target;
    return current + d / len * maxDelta;
}

float Atan2Deg(float y, float x) {
    return std::atan2(y, x) * kRadToDeg;
}

float DeltaAngle(float from, float to) {
    // fmod keeps the sign of its first argument and stays inside (-360, 360), so one correction is
    // enough. From 350 to 10: -340, then +360 gives 20.
    float d = std::fmod(to - from, 360.f);
    if (d > 180.f) d -= 360.f;
    if (d < -180.f) d += 360.f;
    return d;
}

float Dot(const Vec3& a, const Vec3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
Vec3 Cross(const Vec3& a, const Vec3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
float Distance(const Vec3& a, const Vec3& b) {
    return (a - b).Length();
}

Vec3 Normalized(const Vec3& v) {
    const float len = v.Length();
    return len > 1e-5f ? v / len : Vec3{};
}

Vec3 Slerp(const Vec3& a, const Vec3& b, float t) {
    t = Clamp01(t);
    const float la = a.Length(), lb = b.Length();
    const float len = la + (lb - la) * t;
    // A near-zero vector has no direction to turn, so the plain linear blend is used before the
    // divisions below.
    if (la < 1e-6f || lb < 1e-6f) return Lerp(a, b, t);
    const Vec3 da = a / la, db = b / lb;
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN.
    const float cosAngle = Clamp(Dot(da, db), -1.f, 1.f);
    const float angle = std::acos(cosAngle);
    // Nearly parallel directions have a cross product too short to give an axis.
    if (angle < 1e-5f) return Normalized(Lerp(da, db, t)) * len;
    Vec3 axis = Cross(da, db);
    if (axis.Length() < 1e-6f) {
        // Opposite directions: any perpendicular axis serves; take one that is stable.
        axis = Cross(da, Vec3{0.f, 0.f, 1.f});
        if (axis.Length() < 1e-6f) axis = Cross(da, Vec3{1.f, 0.f, 0.f});
    }
    axis = Normalized(axis);
    // Rodrigues' rotation of da about the axis by t * angle (axis is perpendicular to da).
    const float turn = angle * t;
    // For a = (2, 0, 0), b = (0, 4, 0), t = 0.5 the axis is +z, turn is 45 degrees and len is 3,
    // giving about (2.12, 2.12, 0).
    const Vec3 dir = da * std::cos(turn) + Cross(axis, da) * std::sin(turn);
    return dir * len;
}

float Dot(const Quat& a, const Quat& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

Quat Normalized(const Quat& q) {
    const float n = std::sqrt(Dot(q, q));
    // Falls back to the identity rotation, where the Vec3 version falls back to zero.
    if (n < 1e-12f) return Quat{};
    return {q.x / n, q.y / n, q.z / n, q.w / n};
}

Quat Euler(float xDeg, float yDeg, float zDeg) {
    const float hx = xDeg * kDegToRad * 0.5f, hy = yDeg * kDegToRad * 0.5f, hz = zDeg * kDegToRad * 0.5f;
    const Quat qx{std::sin(hx), 0.f, 0.f, std::cos(hx)};
    const Quat qy{0.f, std::sin(hy), 0.f, std::cos(hy)};
    const Quat qz{0.f, 0.f, std::sin(hz), std::cos(hz)};
    // The rightmost factor acts first on a vector, so swapping factors changes the rotation.
    return qy * qx * qz;
}

float Angle(const Quat& a, const Quat& b) {
    const float d = std::min(std::fabs(Dot(Normalized(a), Normalized(b))), 1.f);
    // The dot product is the cosine of half the angle, hence the factor 2. Angles below about 0.16
    // degrees come out as exactly 0.
    return d > 1.f - 1e-6f ? 0.f : 2.f * std::acos(d) * kRadToDeg;
}

Quat Slerp(const Quat& a, const Quat& b, float t) {
    t = Clamp01(t);
    const Quat na = Normalized(a);
    Quat nb = Normalized(b);
    float cosHalf = Dot(na, nb);
    if (cosHalf < 0.f) {  // shortest arc: q and -q are the same rotation
        nb = {-nb.x, -nb.y, -nb.z, -nb.w};
        cosHalf = -cosHalf;
    }
    float wa = 1.f - t, wb = t;
    // From 0.9995 up (rotations under about 3.6 degrees apart) sin(half) gets close to 0, so the
    // linear weights stay and the final Normalized restores unit length.
    if (cosHalf < 0.9995f) {
        const float half = std::acos(cosHalf);
        const float s = std::sin(half);
        wa = std::sin((1.f - t) * half) / s;
        wb = std::sin(t * half) / s;
    }
    return Normalized(
        {na.x * wa + nb.x * wb, na.y * wa + nb.y * wb, na.z * wa + nb.z * wb, na.w * wa + nb.w * wb});
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    const float angle = Angle(from, to);
    // Also keeps the division below away from 0. For 90 degrees apart and maxDegrees 30, t is 1/3;
    // a negative maxDegrees is clamped to t = 0 by Slerp.
    if (angle == 0.f) return Normalized(to);
    return Slerp(from, to, std::min(1.f, maxDegrees / angle));
}

}  // namespace sa::MathUtil
