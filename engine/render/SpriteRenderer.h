#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/util/Color.h"
#include "engine/util/Rect.h"
#include "engine/util/Vec3.h"

namespace sa {

class Camera;
struct CameraView;

// Draws a sprite at its object's pose: sprite pixels / 100 units, times the transform's scale, turned
// with its rotation. Drawn by sorting layer, then order, then depth (far first), then creation.
class SpriteRenderer : public Component {
  public:
    Color color = Color::White();
    bool flipX = false, flipY = false;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    // Through the sprite library; an unknown name leaves no sprite (and a log line).
    void SetSprite(std::string_view name);

    int sortingLayerIndex() const;
    // Corners in world space: bottom-left, bottom-right, top-right, top-left of the picture.
    std::array<Vec3, 4> WorldCorners() const;
    // Axis-aligned world box around the corners; empty without a sprite.
    Rect Bounds() const;
    bool IsVisibleFrom(const Camera& camera) const;
    bool IsVisibleFrom(const CameraView& view) const;

  private:
    std::shared_ptr<Sprite> sprite_;
};

}  // namespace sa
