#pragma once
#include "engine/util/Quat.h"
#include "engine/util/Vec2.h"
#include "engine/util/Vec3.h"

namespace sa {

// Scalar, vector and rotation helpers in 32-bit floats.
namespace MathUtil {

constexpr float kPi = 3.14159265358979f;
constexpr float kDegToRad = kPi / 180.f;
constexpr float kRadToDeg = 180.f / kPi;

float Clamp(float v, float lo, float hi);
int Clamp(int v, int lo, int hi);
float Clamp01(float v);
// t clamped to [0, 1].
float Lerp(float a, float b, float t);
float LerpUnclamped(float a, float b, float t);
Vec2 Lerp(Vec2 a, Vec2 b, float t);
Vec3 Lerp(const Vec3& a, const Vec3& b, float t);
// Moves by at most maxDelta toward the target, never past it.
float MoveTowards(float current, float target, float maxDelta);
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDelta);
Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDelta);
// atan2(y, x) in degrees, in (-180, 180].
float Atan2Deg(float y, float x);
// Shortest signed difference between two angles in degrees, in [-180, 180].
float DeltaAngle(float from, float to);

float Dot(const Vec3& a, const Vec3& b);
Vec3 Cross(const Vec3& a, const Vec3& b);
float Distance(const Vec3& a, const Vec3& b);
// Unit vector, or zero for a (near) zero vector.
Vec3 Normalized(const Vec3& v);
// Spherical interpolation: direction turns by the fraction t (clamped) of the angle between a and b,
// length goes linearly from |a| to |b|.
Vec3 Slerp(const Vec3& a, const Vec3& b, float t);

float Dot(const Quat& a, const Quat& b);
Quat Normalized(const Quat& q);
// Rotation from Euler angles in degrees, applied z, then x, then y.
Quat Euler(float xDeg, float yDeg, float zDeg);
// Angle in degrees between two rotations (0..180).
float Angle(const Quat& a, const Quat& b);
// Shortest-arc spherical interpolation, t clamped to [0, 1]; result normalised.
Quat Slerp(const Quat& a, const Quat& b, float t);
// Turns from `from` toward `to` by at most maxDegrees (shortest arc), never past it.
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);

}  // namespace MathUtil
}  // namespace sa
