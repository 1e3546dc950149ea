#pragma once
#include <memory>

struct SDL_Texture;

namespace sa {

class Renderer;

// A picture uploaded to one renderer: nearest filtering, alpha blending. It may outlive its
// renderer; it then reads as stale and draws nothing (the renderer already freed the device copy).
class Texture {
  public:
    Texture(SDL_Texture* texture, int width, int height, const Renderer* owner,
            std::weak_ptr<void> ownerAlive);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // The device texture while its renderer lives (and was not resized), else null.
    SDL_Texture* sdl() const { return ownerAlive_.expired() ? nullptr : texture_; }
    bool BelongsTo(const Renderer& renderer) const { return owner_ == &renderer && !ownerAlive_.expired(); }

  private:
    SDL_Texture* texture_;
    int width_, height_;
    const Renderer* owner_;
    std::weak_ptr<void> ownerAlive_;
};

}  // namespace sa
