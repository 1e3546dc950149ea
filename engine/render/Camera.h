#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/render/CameraView.h"

namespace sa {

class World;

// An orthographic camera looking down -z from its object's position (rotation is not used). The
// main camera is the first enabled one tagged "MainCamera", else the first enabled camera.
class Camera : public Component {
  public:
    float orthographicSize = 5.f;
    // Width over height of the shape orthographicSize is set for; 0 = none. On a narrower screen (a
    // tall phone) the view grows in height to keep that shape's width.
    float referenceAspect = 0.f;
    uint32_t cullingMask = ObjectLayers::kEverything;
    Color backgroundColor = Color::Hex(0x0B1026);

    static Camera* Main(World& world);
    static Camera* Main();  // in the current world

    // The view on a target of that size; the screen's size by default.
    CameraView View() const;
    CameraView View(float pixelWidth, float pixelHeight) const;

    // Screen pixels (origin bottom-left, the screen's size) to world and back; z is kept.
    Vec3 ScreenToWorld(const Vec3& screen) const { return View().ScreenToWorld(screen); }
    Vec3 WorldToScreen(const Vec3& world) const { return View().WorldToScreen(world); }
    Rect ViewRect() const { return View().ViewRect(); }
};

}  // namespace sa
