/*
 * Each frame applies the pose between its two targets to its own transform; with either target
 * gone, the wire stays as it last was.
 */
#include "game/rockets/WireJoint.h"

#include "engine/core/GameObject.h"
#include "game/rockets/WirePose.h"

namespace game {

void WireJoint::Update(float) {
    const sa::GameObject* a = targetA.get();
    const sa::GameObject* b = targetB.get();
    if (!a || !b) return;
    const WirePose pose = WirePose::Between(a->transform().position(), b->transform().position());
    transform().SetPosition(pose.position);
    transform().SetEulerZ(pose.angleDegrees);
    // Only x carries the length; y and z keep their scale.
    const sa::Vec3 scale = transform().localScale();
    transform().SetLocalScale({pose.length, scale.y, scale.z});
}

}  // namespace game
