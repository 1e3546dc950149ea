/*
 * Stateless steering arithmetic that PEPlayer applies frame by frame.
 */
#include "game/rockets/minigames/RoverDrive.h"

#include "engine/util/MathUtil.h"

namespace game {

sa::Vec3 RoverDrive::MarkerStep(const sa::Vec3& marker, const sa::Vec3& target, float dt) {
    return sa::MathUtil::MoveTowards(sa::Vec3{marker.x, marker.y, 0.f}, sa::Vec3{target.x, target.y, 0.f},
                                     kMarkerSpeed * dt);
}

bool RoverDrive::Arrived(const sa::Vec3& rover, const sa::Vec3& marker) {
    return sa::MathUtil::Distance(rover, marker) < kArrivedDistance;
}

float RoverDrive::Heading(const sa::Vec3& from, const sa::Vec3& to) {
    // Up is the nose direction, hence the 90 degrees taken off: a point straight above gives 0,
    // one to the right gives -90.
    return sa::MathUtil::Atan2Deg(to.y - from.y, to.x - from.x) - 90.f;
}

sa::Quat RoverDrive::Turn(const sa::Quat& current, float headingDegrees, float dt, float rotationSpeed) {
    // Clamping stops a long frame from overshooting: 0.5 s at speed 4 gives 2, cut to 1.
    return sa::MathUtil::Slerp(current, sa::Quat::FromZDegrees(headingDegrees),
                               sa::MathUtil::Clamp01(dt * rotationSpeed));
}

}  // namespace game
