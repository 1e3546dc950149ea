/*
 * Owns an SDL texture and destroys it only while the owner's token lives, since destroying an SDL
 * renderer also frees its textures.
 */
#include "engine/render/Texture.h"

#include <SDL.h>

namespace sa {

Texture::Texture(SDL_Texture* texture, int width, int height, const Renderer* owner,
                 std::weak_ptr<void> ownerAlive)
    : texture_(texture), width_(width), height_(height), owner_(owner), ownerAlive_(std::move(ownerAlive)) {}

Texture::~Texture() {
    if (texture_ && !ownerAlive_.expired()) SDL_DestroyTexture(texture_);
}

}  // namespace sa
