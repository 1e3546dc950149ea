#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace sa {

float Canvas::scaleFactor() const {
    const UiFrame f = RootFrame();
    return f.scale.y;
}

Vec2 Canvas::pixelSize() const {
    const Rect r = pixelRect();
    return {r.w, r.h};
}

UiFrame Canvas::ScreenSpaceFrame(float sw, float sh) {
    UiFrame f;
    f.valid = true;
    const float s = std::max(0.f, std::min(sw / kReferenceResolution.x, sh / kReferenceResolution.y));
    // Taller than the reference: the column grows to the screen's height, so top and bottom anchors
    // reach the screen's edges and full-height layers cover it.
    const float height = s > 0.f ? std::max(kReferenceResolution.y, sh / s) : kReferenceResolution.y;
    f.scale = {s, s};
    f.rect = {0.f, 0.f, kReferenceResolution.x, height};
    f.origin = {(sw - kReferenceResolution.x * s) * 0.5f, (sh - height * s) * 0.5f};
    return f;
}

UiFrame Canvas::ScreenSpaceFrame() {
    return ScreenSpaceFrame(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

UiFrame Canvas::RootFrame() const {
    UiFrame f;
    f.valid = true;
    if (mode_ == Mode::ScreenSpace) return ScreenSpaceFrame();
    // World space: the canvas' own rect (size and pivot) placed at its transform.
    const GameObject& go = gameObject();
    Vec2 size{kReferenceResolution};
    Vec2 pivot{0.5f, 0.5f};
    if (const auto* rt = go.GetComponent<RectTransform>()) {
        size = rt->sizeDelta();
        pivot = rt->pivot();
    }
    f.rect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    const Vec3 p = go.transform().position();
    const Vec3 s = go.transform().lossyScale();
    WorldToScreen toScreen = worldToScreen_;
    if (!toScreen) {
        const Camera* cam = Camera::Main(go.world());
        if (!cam) {
            f.valid = false;  // no camera: nothing to hit or draw
            return f;
        }
        toScreen = [cam](const Vec3& w) { return cam->WorldToScreen(w).xy(); };
    }
    f.origin = toScreen(p);
    f.scale = {toScreen(p + Vec3(s.x, 0.f, 0.f)).x - f.origin.x,
               toScreen(p + Vec3(0.f, s.y, 0.f)).y - f.origin.y};
    return f;
}

}  // namespace sa
