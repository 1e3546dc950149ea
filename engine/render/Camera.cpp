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
    v.orthographicSize = orthographicSize;
    v.cullingMask = cullingMask;
    v.background = backgroundColor;
    v.pixelWidth = pixelWidth;
    v.pixelHeight = pixelHeight;
    return v;
}

}  // namespace sa
