#include "game/presentation/camera/CameraSwipeConfig.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/presentation/camera/CameraFocus.h"
#include "game/presentation/camera/CameraSwipe.h"

namespace game {

void CameraSwipeConfig::Start() {
    if (CameraSwipe* swipe = CameraSwipe::GetCameraSwipe()) swipe->Reset();
}

void CameraSwipeConfig::OnEnable() {
    reset = true;
    // The bounds belong to this screen from now on, not from its first frame: the jump below and
    // the resets must not clamp into the last screen's bounds.
    Apply();
    CameraSwipe* swipe = CameraSwipe::GetCameraSwipe();
    sa::Camera* cam = swipe ? swipe->targetCamera.get() : nullptr;
    if (!cam) cam = sa::Camera::Main(world());
    if (useDefaultPos && cam) {
        cam->transform().SetPosition(defaultPos);
        // The focus reset below jumps to the swipe's heading: make that the default position too.
        if (swipe) swipe->Reset();
    }
    if (CameraFocus* focus = CameraFocus::GetCameraFocus()) focus->Reset();
    if (cam) cam->orthographicSize = defaultZoom;
}

void CameraSwipeConfig::Apply() {
    if (CameraSwipe* swipe = CameraSwipe::GetCameraSwipe()) {
        if (overwriteSensibilitySetting) {
            swipe->sensibility = sensibility;
            swipe->maximumSensibility = maximumSensibility;
        }
        swipe->minX = minX;
        swipe->maxX = maxX;
        swipe->minY = minY;
        swipe->maxY = maxY;
    }
    if (CameraFocus* focus = CameraFocus::GetCameraFocus()) focus->defaultZoom = defaultZoom;
}

void CameraSwipeConfig::Update(float dt) {
    Apply();
    if (!reset) return;
    if (CameraSwipe* swipe = CameraSwipe::GetCameraSwipe()) swipe->Reset();
    if (count >= kResetSeconds) {
        count = 0.f;
        reset = false;
    }
    count += dt;
}

}  // namespace game
