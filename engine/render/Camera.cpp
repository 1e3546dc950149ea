/*
 * Chooses the camera a world is seen through and packs a camera's settings into a CameraView for
 * one target size. The view is a snapshot, so later changes to the camera need a new call.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace sa {

Camera* Camera::Main(World& world) {
    Camera* first = nullptr;
    Camera* main = nullptr;
    world.VisitObjectsOfType<Camera>([&](Camera* c) {
        if (!c->isActiveAndEnabled()) return false;
        if (c->gameObject().tag() == "MainCamera") {
            main = c;
            return true;
        }
        // Kept only as the fallback, since a tagged camera may still come later in the visit.
        if (!first) first = c;
        return false;
    });
    return main ? main : first;
}

Camera* Camera::Main() {
    World* w = World::Current();
    return w ? Main(*w) : nullptr;
}

CameraView Camera::View() const {
    return View(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

CameraView Camera::View(float pixelWidth, float pixelHeight) const {
    CameraView v;
    v.position = transform().position();
    // With size 5 and reference 0.5625, a 1080 by 2400 target has aspect 0.45, so the size becomes
    // 6.25 and the width stays 5.625.
    v.orthographicSize = orthographicSize;
    // A target narrower than the reference shape sees the same width and more height, never less width.
    if (referenceAspect > 0.f && pixelWidth > 0.f && pixelHeight > 0.f && pixelWidth / pixelHeight < referenceAspect)
        v.orthographicSize *= referenceAspect / (pixelWidth / pixelHeight);
    v.cullingMask = cullingMask;
    v.background = backgroundColor;
    v.pixelWidth = pixelWidth;
    v.pixelHeight = pixelHeight;
    return v;
}

}  // namespace sa
