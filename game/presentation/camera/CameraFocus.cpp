/*
 * Moves the camera between a focused object and the swipe's position. Focus and Stop mostly change
 * state and hide or show objects; Update does the flying, covering a fraction of the remaining way
 * each frame. It keeps the swipe paused while focused, then eases back and lifts the pause once
 * the zoom is near normal.
 */
#include "game/presentation/camera/CameraFocus.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/util/MathUtil.h"
#include "game/core/store/ManagerLookup.h"
#include "game/presentation/camera/CameraOf.h"
#include "game/presentation/camera/CameraSwipe.h"
#include "game/presentation/tags/MultiTag.h"

namespace game {

namespace {
sa::Handle<CameraFocus> remembered;
}

CameraFocus* CameraFocus::GetCameraFocus() {
    return FindManager(remembered);
}

// Searches for the camera only when the handle is empty or dead; the result can still be null, so
// callers check it.
sa::Camera* CameraFocus::Cam() {
    if (sa::Camera* cam = camera_.get()) return cam;
    camera_ = sa::Handle<sa::Camera>(CameraOf(gameObject()));
    return camera_.get();
}

void CameraFocus::Start() {
    if (sa::Camera* cam = Cam()) {
        defaultPos = cam->transform().position();
        defaultZoom = cam->orthographicSize;
    }
    multiTagCache.clear();
    const std::string& ownTag = gameObject().tag();
    if (!ownTag.empty()) {
        for (sa::GameObject* o : MultiTag::FindObjectsContainingTag(ownTag))
            multiTagCache.push_back(o->handle());
    }
}

void CameraFocus::Focus(sa::GameObject* newTarget) {
    if (sa::Camera* cam = Cam()) cam->orthographicSize = defaultZoom;
    target = newTarget ? newTarget->handle() : sa::Handle<sa::GameObject>();
    focus = true;
    for (auto& o : disableOnFocus)
        if (o) o->SetActive(false);
    for (auto& o : multiTagCache)
        if (o) o->SetActive(false);
    // Arms the check for a lost target in Update. After a call with a null target, the next Update
    // therefore ends the focus.
    stoppedOne = false;
}

void CameraFocus::Stop() {
    focus = false;
    for (auto& o : disableOnFocus)
        if (o && !o->activeSelf()) o->SetActive(true);
}

void CameraFocus::FocusSwitch(sa::GameObject* newTarget) {
    if (focus)
        Stop();
    else
        Focus(newTarget);
}

void CameraFocus::Reset() {
    focus = false;
    CameraSwipe* swipe = CameraSwipe::GetCameraSwipe();
    if (swipe) swipe->pause = false;
    if (sa::Camera* cam = Cam()) {
        if (swipe) cam->transform().SetPosition(swipe->newPos);
        cam->orthographicSize = defaultZoom;
    }
}

// With a normal size of 5 the window runs from just above 4 up to 5.001, so a flight back from
// exactly 4 counts after its first step. With a normal size of 3 the zoom comes down from 4 and
// counts only from 3.001.
bool CameraFocus::BackAtDefaultZoom(float size) const {
    // For a whole-number size this is "the ceiling of the size is the normal size"; the window keeps
    // working for sizes like 9.6, and for a normal size below the focus zoom, neared from above.
    return size > defaultZoom - 1.f && size <= defaultZoom + kZoomTolerance;
}

void CameraFocus::Update(float dt) {
    // Without stoppedOne, Stop would run every frame while there is no target and keep
    // reactivating the disableOnFocus objects, even those hidden for another reason.
    if (!target && !stoppedOne) {
        Stop();
        stoppedOne = true;
    }
    sa::Camera* cam = Cam();
    if (!cam) return;
    CameraSwipe* swipe = CameraSwipe::GetCameraSwipe();
    sa::Transform& t = cam->transform();
    if (focus) {
        if (swipe) swipe->pause = true;
        sa::GameObject* aim = target.get();
        if (!aim) return;
        // At speed 5 a frame of 0.02 seconds covers a tenth of the remaining way; from 0.2 seconds
        // on the clamp gives 1, so a long frame lands on the target and does not overshoot.
        const float k = sa::MathUtil::Clamp01(dt * focusSpeed);
        const sa::Vec3 p = aim->transform().position();
        t.SetPosition(sa::MathUtil::Lerp(t.position(), {p.x, p.y, defaultPos.z}, k));
        cam->orthographicSize = sa::MathUtil::Lerp(cam->orthographicSize, kFocusZoom, k);
        return;
    }
    const float k = sa::MathUtil::Clamp01(dt * backSpeed);
    // Without a swipe there is no position to return to, so only the zoom goes back.
    if (swipe) t.SetPosition(sa::MathUtil::Lerp(t.position(), swipe->newPos, k));
    cam->orthographicSize = sa::MathUtil::Lerp(cam->orthographicSize, defaultZoom, k);
    if (swipe && BackAtDefaultZoom(cam->orthographicSize)) swipe->pause = false;
}

}  // namespace game
