/*
 * Forwards focus requests to the scene's CameraFocus, which is looked up anew on each call, and
 * does nothing when there is none.
 */
#include "game/agency/departments/AgencyCamera.h"

#include "game/presentation/camera/CameraFocus.h"

namespace game {

void AgencyCamera::Focus(sa::GameObject& target) {
    if (CameraFocus* cam = CameraFocus::GetCameraFocus()) cam->Focus(&target);
}

void AgencyCamera::Stop() {
    if (CameraFocus* cam = CameraFocus::GetCameraFocus()) cam->Stop();
}

bool AgencyCamera::FocusSwitch(sa::GameObject& target) {
    CameraFocus* cam = CameraFocus::GetCameraFocus();
    if (!cam) return false;
    cam->FocusSwitch(&target);
    // Read after the switch, so the caller gets the new state and not the previous one.
    return cam->focus;
}

bool AgencyCamera::focused() {
    const CameraFocus* cam = CameraFocus::GetCameraFocus();
    return cam && cam->focus;
}

}  // namespace game
