#include "engine/render/Sprite.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace sa {

Sprite::Sprite(std::string name, Picture picture) : name_(std::move(name)), picture_(std::move(picture)) {}

std::shared_ptr<Sprite> Sprite::FromPicture(Picture picture, std::string name) {
    if (picture.Empty()) return nullptr;
    return std::make_shared<Sprite>(std::move(name), std::move(picture));
}

std::shared_ptr<Texture> Sprite::TextureFor(Renderer& renderer) const {
    for (const auto& t : textures_) {
        if (t->BelongsTo(renderer)) return t;
    }
    // Textures of renderers that are gone (a finished screenshot) are dropped here.
    std::erase_if(textures_, [](const auto& t) { return t->sdl() == nullptr; });
    auto t = renderer.CreateTexture(picture_);
    if (t) textures_.push_back(t);
    return t;
}

}  // namespace sa
