/*
 * Picks the camera for an object, searching its own world for the fallback; callers must handle
 * null.
 */
#include "game/presentation/camera/CameraOf.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace game {

sa::Camera* CameraOf(sa::GameObject& object) {
    if (sa::Camera* own = object.GetComponent<sa::Camera>()) return own;
    return sa::Camera::Main(object.world());
}

}  // namespace game
