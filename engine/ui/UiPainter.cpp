/*
 * Converts bottom-left screen coordinates to the renderer's top-left ones, fades colours by the
 * current alpha and passes the calls on. Draws that would show nothing return before reaching the
 * renderer. Clips form a stack in screen coordinates, and each push or pop sends the new top to
 * the renderer. Alpha and pixel scale are plain state, to be set before the draws they affect.
 */
#include "engine/ui/UiPainter.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace sa {

std::optional<UiSprite> UiPainter::FindSprite(const std::string& name) const {
    // The resolver is held by pointer, so both a null pointer and an empty function have to be
    // ruled out before the call.
    if (!sprites_ || !*sprites_ || name.empty()) return std::nullopt;
    return (*sprites_)(name, renderer_);
}

void UiPainter::FillRect(const Rect& screen, const Color& color) {
    const Color c = Faded(color);
    if (c.a <= 0.f || screen.w <= 0.f || screen.h <= 0.f) return;
    renderer_.FillRect(ToRenderer(screen), c);
}

void UiPainter::DrawLine(Vec2 from, Vec2 to, float width, const Color& color) {
    const Color c = Faded(color);
    // Written as a negation so that a NaN width is rejected too.
    if (c.a <= 0.f || !(width > 0.f)) return;
    // A point flips by its y alone: at a screen height of 1000, y 100 becomes 900. ToRenderer
    // subtracts yMax instead, because a rect's top edge becomes its origin.
    renderer_.DrawLine({from.x, screenHeight_ - from.y}, {to.x, screenHeight_ - to.y}, width, c);
}

void UiPainter::DrawTexture(const Texture& texture, const Rect& src, const Rect& screen, const Color& tint) {
    const Color c = Faded(tint);
    if (c.a <= 0.f || screen.w <= 0.f || screen.h <= 0.f) return;
    renderer_.DrawTexture(texture, src, ToRenderer(screen), 0.f, {0.5f, 0.5f}, c);
}

void UiPainter::DrawSliced(const Texture& texture, const Rect& screen, float border, float borderScale,
                           const Color& tint) {
    const Color c = Faded(tint);
    if (c.a <= 0.f || screen.w <= 0.f || screen.h <= 0.f) return;
    renderer_.DrawSliced(texture, ToRenderer(screen), border, borderScale, c);
}

void UiPainter::DrawText(const Label& label, const Rect& screen, const Color& color) {
    const Color c = Faded(color);
    if (!text_ || !*text_ || c.a <= 0.f) return;
    (*text_)(renderer_, label, ToRenderer(screen), c, pixelScale_);
}

void UiPainter::PushClip(const Rect& screen) {
    Rect r = screen;
    if (!clips_.empty()) {
        const Rect& o = clips_.back();
        const float x0 = std::max(r.x, o.x), y0 = std::max(r.y, o.y);
        const float x1 = std::min(r.xMax(), o.xMax()), y1 = std::min(r.yMax(), o.yMax());
        // Clips that do not meet give zero size, not a negative one: 0 to 100 against 150 to 200
        // gives x 150, width 0. Later pushes inside it stay empty as well.
        r = {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
    }
    clips_.push_back(r);
    ApplyClip();
}

void UiPainter::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
    ApplyClip();
}

void UiPainter::ApplyClip() {
    if (clips_.empty()) {
        renderer_.SetClip(std::nullopt);
    } else {
        renderer_.SetClip(ToRenderer(clips_.back()));
    }
}

}  // namespace sa
