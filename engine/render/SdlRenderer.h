#pragma once
#include <memory>

#include "engine/render/Renderer.h"
#include "engine/render/SdlCallLog.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace sa {

// Renderer on SDL's 2D renderer: a window's (accelerated with vsync, else software) or a software
// one drawing into an RGBA32 memory surface.
class SdlRenderer final : public Renderer {
  public:
    static std::unique_ptr<SdlRenderer> ForWindow(SDL_Window* window);
    static std::unique_ptr<SdlRenderer> Headless(int width, int height);
    ~SdlRenderer() override;

    int width() const override;
    int height() const override;
    void Resize(int width, int height) override;

    void Clear(const Color& color) override;
    void DrawTexture(const Texture& texture, const Rect& src, const Rect& dst, float angleDeg, Vec2 pivot,
                     const Color& tint, Flip flip = Flip::None) override;
    void DrawSliced(const Texture& texture, const Rect& dst, float border, float borderScale,
                    const Color& tint) override;
    void FillRect(const Rect& rect, const Color& color) override;
    void DrawLine(Vec2 from, Vec2 to, float width, const Color& color) override;
    void SetClip(const std::optional<Rect>& clip) override;

    std::shared_ptr<Texture> CreateTexture(const Picture& picture) override;

    Picture ReadPixels() override;
    void Present() override;

    SDL_Renderer* sdl() const { return renderer_; }
    // While set, every drawing call is also written to the log (benchmarks replay it on raw SDL).
    void SetCallLog(SdlCallLog* log) { log_ = log; }

  private:
    SdlRenderer() = default;
    bool MakeHeadless(int width, int height);
    void Release();

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // headless target
    SDL_Renderer* renderer_ = nullptr;
    std::shared_ptr<int> alive_;  // textures made here watch it
    bool clipEmpty_ = false;
    SdlCallLog* log_ = nullptr;
};

}  // namespace sa
