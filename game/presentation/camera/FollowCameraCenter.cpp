/*
 * Copies the main camera's x and y onto this object on each update, keeping the z the object had
 * at Start.
 */
#include "game/presentation/camera/FollowCameraCenter.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace game {

void FollowCameraCenter::Start() {
    defaultZ = transform().position().z;
}

void FollowCameraCenter::Update(float) {
    sa::Camera* cam = sa::Camera::Main(world());
    if (!cam) return;
    const sa::Vec3 c = cam->transform().position();
    transform().SetPosition({c.x, c.y, defaultZ});
}

}  // namespace game
