#pragma once

namespace sa {
class Camera;
class GameObject;
}  // namespace sa

namespace game {

// The camera the camera components drive: the one on their own object, else the main camera.
sa::Camera* CameraOf(sa::GameObject& object);

}  // namespace game
