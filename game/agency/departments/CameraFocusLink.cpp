/*
 * Keeps the focus flag and passes each change on to onFocus or onStop when they are set.
 */
#include "game/agency/departments/CameraFocusLink.h"

namespace game {

void CameraFocusLink::Focus(sa::GameObject& target) {
    // Set before the callback, so that a callback asking focused() sees the new state.
    focus_ = true;
    if (onFocus) onFocus(target);
}

void CameraFocusLink::Stop() {
    focus_ = false;
    if (onStop) onStop();
}

bool CameraFocusLink::FocusSwitch(sa::GameObject& target) {
    if (focus_)
        Stop();
    else
        Focus(target);
    return focus_;
}

}  // namespace game
