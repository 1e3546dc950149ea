#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/util/Picture.h"
#include "engine/util/Vec2.h"

namespace sa {

class PictureCache;
class Renderer;
class Texture;

// A picture shown in the world: 100 pixels a unit, pivot at its centre. It uploads itself to each
// renderer that draws it, once.
class Sprite {
  public:
    static constexpr float kPixelsPerUnit = 100.f;
    using Decoder = std::function<std::optional<Picture>()>;

    // Pixels held by the sprite for its whole life (a picture made or decoded at run time).
    Sprite(std::string name, Picture picture);
    // Pixels decoded only when first needed (drawing, copying), so art that is never drawn costs
    // nothing but its size; the cache may let them go, to be decoded again on the next need.
    Sprite(std::string name, int width, int height, Decoder decode, std::shared_ptr<PictureCache> cache);
    // A sprite over the whole picture (a picture made or decoded at run time). Null when empty.
    static std::shared_ptr<Sprite> FromPicture(Picture picture, std::string name = "picture");

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    float pixelsPerUnit() const { return kPixelsPerUnit; }
    Vec2 pivot() const { return {0.5f, 0.5f}; }
    // Size in world units before any scale.
    Vec2 worldSize() const { return {width() / kPixelsPerUnit, height() / kPixelsPerUnit}; }
    // The pixels, decoded if need be; null when they cannot be (one log line).
    std::shared_ptr<const Picture> pixels() const;
    // A copy the caller may change without touching the sprite (empty when it cannot be decoded).
    Picture picture() const { return CopyPicture(); }
    Picture CopyPicture() const;

    // This sprite's texture on the renderer (made on first use); null if it cannot be made.
    std::shared_ptr<Texture> TextureFor(Renderer& renderer) const;

  private:
    std::string name_;
    int width_ = 0, height_ = 0;
    std::shared_ptr<const Picture> own_;  // sprites that cannot decode again
    Decoder decode_;
    std::shared_ptr<PictureCache> cache_;
    mutable std::weak_ptr<const Picture> decoded_;
    mutable bool undecodable_ = false;
    mutable std::vector<std::shared_ptr<Texture>> textures_;  // one per live renderer
};

}  // namespace sa
