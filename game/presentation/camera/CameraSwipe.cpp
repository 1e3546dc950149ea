#include "game/presentation/camera/CameraSwipe.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/util/MathUtil.h"
#include "game/core/startup/Interval.h"
#include "game/core/store/ManagerLookup.h"
#include "game/core/store/Player.h"
#include "game/presentation/camera/CameraOf.h"
#include "game/presentation/PresentationKeys.h"

namespace game {

namespace {
sa::Handle<CameraSwipe> remembered;

// One drag axis: the camera coordinate less the step, in the bounds. A step that is not a number
// (both speeds zero) leaves the axis where it is rather than sending the camera to nowhere.
float PanAxis(float camera, float step, float f, float lo, float hi) {
    const float moved = camera - step / f;
    if (std::isnan(moved)) return sa::MathUtil::Clamp(camera, lo, hi);
    return sa::MathUtil::Clamp(moved, lo, hi);
}
}  // namespace

CameraSwipe* CameraSwipe::GetCameraSwipe() {
    return FindManager(remembered);
}

void CameraSwipe::Awake() {
    targetCamera = sa::Handle<sa::Camera>(CameraOf(gameObject()));
}

void CameraSwipe::OnEnable() {
    Listen();
}

void CameraSwipe::Start() {
    Listen();
    if (sa::Camera* cam = targetCamera.get()) newPos = cam->transform().position();
    // The screens' bounds arrive during the first frames; clamp once they are in.
    sa::Handle<CameraSwipe> self(this);
    Interval* fix = Interval::Start(
        [self](Interval& timer) {
            if (CameraSwipe* swipe = self.get()) {
                swipe->newPos.x = sa::MathUtil::Clamp(swipe->newPos.x, swipe->minX, swipe->maxX);
                swipe->newPos.y = sa::MathUtil::Clamp(swipe->newPos.y, swipe->minY, swipe->maxY);
            }
            timer.StopTickAndDestroy();
        },
        1.f);
    fix->gameObject().SetName("Camera Swipe Fix");
}

void CameraSwipe::Listen() {
    sa::EventSystem* events = sa::EventSystem::Get(world());
    if (!events || listeningTo_.get() == events) return;
    events->worldInput().AddListener(this);
    listeningTo_ = sa::Handle<sa::EventSystem>(events);
}

sa::Vec3 CameraSwipe::Clamped(sa::Vec3 p) const {
    return {sa::MathUtil::Clamp(p.x, minX, maxX), sa::MathUtil::Clamp(p.y, minY, maxY), p.z};
}

void CameraSwipe::Drag(sa::Vec2 step) {
    if (pause) return;
    sa::Camera* cam = targetCamera.get();
    if (!cam) return;
    deltaX = step.x;
    deltaY = step.y;
    isDragging = true;
    const float f = maximumSensibility / sensibility;
    const sa::Vec3 at = cam->transform().position();
    newPos = {PanAxis(at.x, deltaX, f, minX, maxX), PanAxis(at.y, deltaY, f, minY, maxY), at.z};
}

void CameraSwipe::Reset() {
    sa::Camera* cam = targetCamera.get();
    if (!cam) return;
    newPos = Clamped(cam->transform().position());
    cam->transform().SetPosition(newPos);
}

void CameraSwipe::OnWorldDrag(int, sa::Vec2, sa::Vec2 delta) {
    // Screen pixels to reference pixels: the camera shows the same height on every screen.
    const float h = static_cast<float>(sa::Screen::height());
    const float toReference = h > 0.f ? sa::Canvas::kReferenceResolution.y / h : 1.f;
    Drag(delta * toReference);
}

void CameraSwipe::OnWorldRelease(int, sa::Vec2, sa::Vec2) {
    Release();
}

void CameraSwipe::Update(float dt) {
    Listen();  // the event system may come after the camera, or anew with a scene
    sensibility = Player::Get(PresentationKeys::kCameraSpeed);
    magnitude = deltaX + deltaY;
    if (pause) return;
    if (sa::Camera* cam = targetCamera.get()) {
        const sa::Vec3 at = cam->transform().position();
        cam->transform().SetPosition(sa::MathUtil::Lerp(at, newPos, sa::MathUtil::Clamp01(dt * kFollowRate)));
    }
}

}  // namespace game
