#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/UiSprite.h"
#include "engine/util/Color.h"
#include "engine/util/Rect.h"
#include "engine/util/Vec2.h"

namespace sa {

class Label;
class Renderer;
class Texture;

// Draws interface pieces given in screen pixels with a bottom-left origin onto the renderer (top-left
// origin), applying the current group alpha and clip.
class UiPainter {
  public:
    using SpriteResolver =
        std::function<std::optional<UiSprite>(const std::string& name, Renderer& renderer)>;
    // Draws a label's text into rect (renderer pixels, top-left origin); pixelScale turns the
    // label's font size (canvas units) into pixels.
    using TextDrawer = std::function<void(Renderer& r, const Label& label, const Rect& rect,
                                          const Color& color, float pixelScale)>;

    UiPainter(Renderer& renderer, float screenHeight) : renderer_(renderer), screenHeight_(screenHeight) {}

    Renderer& renderer() { return renderer_; }
    void SetSpriteResolver(const SpriteResolver* f) { sprites_ = f; }
    void SetTextDrawer(const TextDrawer* f) { text_ = f; }
    std::optional<UiSprite> FindSprite(const std::string& name) const;

    float alpha() const { return alpha_; }
    void SetAlpha(float a) { alpha_ = a; }
    // Screen pixels per canvas unit of what is being drawn.
    float pixelScale() const { return pixelScale_; }
    void SetPixelScale(float s) { pixelScale_ = s; }

    Rect ToRenderer(const Rect& screen) const {
        return {screen.x, screenHeight_ - screen.yMax(), screen.w, screen.h};
    }
    void FillRect(const Rect& screen, const Color& color);
    // Points in screen pixels (bottom-left origin), width in pixels.
    void DrawLine(Vec2 from, Vec2 to, float width, const Color& color);
    void DrawTexture(const Texture& texture, const Rect& src, const Rect& screen, const Color& tint);
    void DrawSliced(const Texture& texture, const Rect& screen, float border, float borderScale,
                    const Color& tint);
    void DrawText(const Label& label, const Rect& screen, const Color& color);

    // Clips nest: each push intersects with the current clip.
    void PushClip(const Rect& screen);
    void PopClip();
    std::optional<Rect> clip() const {
        return clips_.empty() ? std::nullopt : std::optional<Rect>(clips_.back());
    }

  private:
    Color Faded(const Color& c) const { return c.WithAlpha(c.a * alpha_); }
    void ApplyClip();

    Renderer& renderer_;
    float screenHeight_;
    float alpha_ = 1.f;
    float pixelScale_ = 1.f;
    std::vector<Rect> clips_;
    const SpriteResolver* sprites_ = nullptr;
    const TextDrawer* text_ = nullptr;
};

}  // namespace sa
