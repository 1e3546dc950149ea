#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/util/Picture.h"
#include "engine/util/Vec2.h"

namespace sa {

class Renderer;
class Texture;

// A picture shown in the world: 100 pixels a unit, pivot at its centre. It uploads itself to each
// renderer that draws it, once.
class Sprite {
  public:
    static constexpr float kPixelsPerUnit = 100.f;

    Sprite(std::string name, Picture picture);
    // A sprite over the whole picture (a picture made or decoded at run time). Null when empty.
    static std::shared_ptr<Sprite> FromPicture(Picture picture, std::string name = "picture");

    const std::string& name() const { return name_; }
    int width() const { return picture_.Width(); }
    int height() const { return picture_.Height(); }
    float pixelsPerUnit() const { return kPixelsPerUnit; }
    Vec2 pivot() const { return {0.5f, 0.5f}; }
    // Size in world units before any scale.
    Vec2 worldSize() const { return {width() / kPixelsPerUnit, height() / kPixelsPerUnit}; }
    const Picture& picture() const { return picture_; }
    // A copy the caller may change without touching the sprite.
    Picture CopyPicture() const { return picture_; }

    // This sprite's texture on the renderer (made on first use); null if it cannot be made.
    std::shared_ptr<Texture> TextureFor(Renderer& renderer) const;

  private:
    std::string name_;
    Picture picture_;
    mutable std::vector<std::shared_ptr<Texture>> textures_;  // one per live renderer
};

}  // namespace sa
