/*
 * Records an object's path as a list of points, or moves the object along that list; play decides
 * which, frame by frame.
 */
#include "game/rockets/RecordTrack.h"

#include "engine/core/GameObject.h"
#include "engine/util/MathUtil.h"
#include "engine/util/Random.h"

namespace game {

sa::Vec3 RecordTrack::Position() const {
    return useLocalPosition ? transform().localPosition() : transform().position();
}

void RecordTrack::SetPosition(sa::Vec3 p) {
    if (useLocalPosition)
        transform().SetLocalPosition(p);
    else
        transform().SetPosition(p);
}

void RecordTrack::Start() {
    lastPos = transform().position();
    const int n = static_cast<int>(track.size());
    index = startInRandomIndex && n > 0 ? sa::Random::Default().Range(0, n) : startIndex;
}

void RecordTrack::Wrap() {
    const int n = static_cast<int>(track.size());
    if (loop && index >= n - 1) index = 0;
    if (index < 0 || index >= n) index = 0;
}

void RecordTrack::Update(float dt) {
    loop = play;
    record = !play;
    if (!play) {
        const sa::Vec3 at = transform().position();
        // The distance is measured in world space even when the stored point is local.
        if ((at - lastPos).Length() >= captureDistance) {
            track.push_back(Position());
            lastPos = at;
        }
        return;
    }
    if (track.empty()) return;
    // index can be past the end after the last increment, or out of range from startIndex; Wrap
    // returns it to 0 before it is used.
    Wrap();
    SetPosition(sa::MathUtil::Slerp(Position(), track[static_cast<size_t>(index)], dt * playSpeed));
    Wrap();
    ++index;
}

}  // namespace game
