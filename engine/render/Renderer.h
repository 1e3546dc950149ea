#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/util/Color.h"
#include "engine/util/Picture.h"
#include "engine/util/Rect.h"
#include "engine/util/Vec2.h"

struct SDL_Window;

namespace sa {

class Texture;

// Mirroring of a drawn texture about its own centre.
enum class Flip { None = 0, X = 1, Y = 2, Both = 3 };

// Drawing surface in screen pixels, origin at the top-left, y down. One implementation on SDL's
// renderer: a window's accelerated renderer where there is one, or SDL's software renderer drawing
// into a memory surface (headless runs and screenshots). Everything above it draws through this.
class Renderer {
  public:
    virtual ~Renderer() = default;

    static std::unique_ptr<Renderer> CreateForWindow(SDL_Window* window);
    static std::unique_ptr<Renderer> CreateHeadless(int width, int height);

    virtual int width() const = 0;
    virtual int height() const = 0;
    // Headless only: change the surface size (the window follows its own size).
    virtual void Resize(int width, int height) = 0;

    virtual void Clear(const Color& color) = 0;
    // Whole texture when src is empty (w == 0). Angle in degrees, clockwise on screen, about pivot
    // (0..1 of dst). The tint multiplies the texture's colours and alpha. A texture made by another
    // renderer (or before a Resize) is skipped.
    virtual void DrawTexture(const Texture& texture, const Rect& src, const Rect& dst, float angleDeg,
                             Vec2 pivot, const Color& tint, Flip flip = Flip::None) = 0;
    // Nine-slice: borders in texture pixels stay unscaled (panels and buttons).
    virtual void DrawSliced(const Texture& texture, const Rect& dst, float border, float borderScale,
                            const Color& tint) = 0;
    virtual void FillRect(const Rect& rect, const Color& color) = 0;
    // A straight stroke of the given width between two points, with square ends half the width past
    // each point, so the segments of a path meet without gaps.
    virtual void DrawLine(Vec2 from, Vec2 to, float width, const Color& color) = 0;
    // Rectangular clip in screen pixels; nullopt clears it. An empty clip hides every later draw.
    virtual void SetClip(const std::optional<Rect>& clip) = 0;

    // Null for an empty picture or when the device refuses it.
    virtual std::shared_ptr<Texture> CreateTexture(const Picture& picture) = 0;

    // Reads back what has been drawn so far.
    virtual Picture ReadPixels() = 0;
    virtual void Present() = 0;
};

}  // namespace sa
