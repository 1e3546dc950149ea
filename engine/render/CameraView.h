#pragma once
#include <cstdint>

#include "engine/render/ObjectLayers.h"
#include "engine/util/Color.h"
#include "engine/util/Rect.h"
#include "engine/util/Vec3.h"

namespace sa {

// What an orthographic camera sees, on a target of a given pixel size. Screen pixels have their
// origin at the bottom-left; z passes through both conversions unchanged.
struct CameraView {
    Vec3 position{0.f, 0.f, -10.f};
    float orthographicSize = 5.f;  // half the height, in world units
    uint32_t cullingMask = ObjectLayers::kEverything;
    Color background = Color::Hex(0x0B1026);
    float pixelWidth = 1080.f, pixelHeight = 1920.f;

    float pixelsPerUnit() const {
        return orthographicSize > 0.f ? pixelHeight / (2.f * orthographicSize) : 0.f;
    }
    Rect ViewRect() const {
        const float halfH = orthographicSize;
        const float halfW = pixelHeight > 0.f ? orthographicSize * pixelWidth / pixelHeight : 0.f;
        return {position.x - halfW, position.y - halfH, 2.f * halfW, 2.f * halfH};
    }
    Vec3 WorldToScreen(const Vec3& world) const {
        const float ppu = pixelsPerUnit();
        return {(world.x - position.x) * ppu + pixelWidth * 0.5f,
                (world.y - position.y) * ppu + pixelHeight * 0.5f, world.z};
    }
    Vec3 ScreenToWorld(const Vec3& screen) const {
        const float ppu = pixelsPerUnit();
        if (!(ppu > 0.f)) return {position.x, position.y, screen.z};
        return {(screen.x - pixelWidth * 0.5f) / ppu + position.x,
                (screen.y - pixelHeight * 0.5f) / ppu + position.y, screen.z};
    }
    bool Sees(int layer) const { return (cullingMask & ObjectLayers::Bit(layer)) != 0; }
};

}  // namespace sa
