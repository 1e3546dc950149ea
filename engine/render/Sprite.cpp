/*
 * Holds a picture's name and size and yields its pixels and textures on demand. A sprite either
 * owns its pixels or has a decoder, whose result it watches only through a weak pointer while the
 * cache or a caller keeps it alive. TextureFor asks for the pixels just when it has no texture for
 * the renderer yet.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/PictureCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace sa {

// Members are initialised in their declared order, so the size is read before own_ moves the
// picture away.
Sprite::Sprite(std::string name, Picture picture)
    : name_(std::move(name)),
      width_(picture.Width()),
      height_(picture.Height()),
      own_(std::make_shared<const Picture>(std::move(picture))) {}

Sprite::Sprite(std::string name, int width, int height, Decoder decode, std::shared_ptr<PictureCache> cache)
    : name_(std::move(name)), width_(width), height_(height), decode_(std::move(decode)), cache_(std::move(cache)) {}

std::shared_ptr<Sprite> Sprite::FromPicture(Picture picture, std::string name) {
    if (picture.Empty()) return nullptr;
    return std::make_shared<Sprite>(std::move(name), std::move(picture));
}

std::shared_ptr<const Picture> Sprite::pixels() const {
    if (own_) return own_;
    auto picture = decoded_.lock();
    if (!picture && !undecodable_ && decode_) {
        auto decoded = decode_();
        // The size was promised before decoding; a file changed since is refused, not drawn stretched.
        if (decoded && decoded->Width() == width_ && decoded->Height() == height_) {
            picture = std::make_shared<const Picture>(std::move(*decoded));
            decoded_ = picture;
        } else {
            // Remembered for good, so a bad file is neither decoded nor logged again on the next
            // draw.
            undecodable_ = true;
            Log::Warning("Sprite is not a readable picture: " + name_);
        }
    }
    // Held on every request, not just after decoding, so the cache learns that the picture was
    // needed again.
    if (picture && cache_) cache_->Hold(picture);
    return picture;
}

Picture Sprite::CopyPicture() const {
    const auto p = pixels();
    return p ? *p : Picture();
}

std::shared_ptr<Texture> Sprite::TextureFor(Renderer& renderer) const {
    for (const auto& t : textures_) {
        if (t->BelongsTo(renderer)) return t;
    }
    // Textures of renderers that are gone (a finished screenshot) are dropped here.
    std::erase_if(textures_, [](const auto& t) { return t->sdl() == nullptr; });
    const auto picture = pixels();
    if (!picture) return nullptr;
    auto t = renderer.CreateTexture(*picture);
    if (t) textures_.push_back(t);
    return t;
}

}  // namespace sa
