#pragma once
#include "engine/util/Quat.h"
#include "engine/util/Vec3.h"

namespace game {

// How the planet rover drives: a marker runs ahead to the tapped point, the rover follows it nose
// first and stops once it is on it.
class RoverDrive {
  public:
    static constexpr float kMarkerSpeed = 60.f;   // units per second
    static constexpr float kArrivedDistance = 0.3f;

    // The marker one frame nearer the target, in the screen plane (z = 0).
    static sa::Vec3 MarkerStep(const sa::Vec3& marker, const sa::Vec3& target, float dt);
    // Whether the rover stands within reach of the marker and so stays where it is.
    static bool Arrived(const sa::Vec3& rover, const sa::Vec3& marker);
    // The rover's angle (degrees) that points its up direction from `from` at `to`.
    static float Heading(const sa::Vec3& from, const sa::Vec3& to);
    // One frame of the turn toward a heading: the rotation interpolated by dt x rotationSpeed.
    static sa::Quat Turn(const sa::Quat& current, float headingDegrees, float dt, float rotationSpeed);
};

}  // namespace game
