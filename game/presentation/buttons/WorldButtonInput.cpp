/*
 * Turns a released touch into a world point at z = 0 and records it before the engine handles the
 * tap, and answers buttons that ask for the tap's point or whether the camera is being dragged.
 */
#include "game/presentation/buttons/WorldButtonInput.h"

#include "game/presentation/camera/CameraSwipe.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace game {

bool WorldButtonInput::CameraDragging() {
    const CameraSwipe* swipe = CameraSwipe::GetCameraSwipe();
    return swipe && swipe->isDragging;
}

sa::Vec3 WorldButtonInput::TapPoint(sa::World& world) {
    const sa::WorldTap* tap = world.FindObjectOfType<sa::WorldTap>();
    if (!tap) return {};
    sa::Vec3 p = tap->lastWorldPoint();
    p.z = 0.f;
    return p;
}

void WorldButtonInput::OnWorldRelease(int touchId, sa::Vec2 screenPos, sa::Vec2 delta) {
    // Known before any button hears of the tap, so their clicks can read it.
    if (sa::Camera* camera = sa::Camera::Main(world())) {
        const sa::Vec3 p = camera->ScreenToWorld({screenPos.x, screenPos.y, 0.f});
        lastWorldClick = {p.x, p.y, 0.f};
    }
    // Without a main camera lastWorldClick keeps its former value, but the tap is still passed on.
    sa::WorldTap::OnWorldRelease(touchId, screenPos, delta);
}

}  // namespace game
