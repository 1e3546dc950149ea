/*
 * Implements Renderer on SDL, either for a window or over a memory surface. Both kinds share the
 * same drawing code; they differ in how they are created and in Resize, which rebuilds only a
 * surface. Textures get the alive_ token of the SDL renderer that made them, and replacing or
 * destroying that renderer drops the token. SetClip keeps clipEmpty_ for the draw methods to test,
 * and while log_ is set the SDL clears, copies, fills and clip changes are recorded as they are
 * made.
 */
#include "engine/render/SdlRenderer.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace sa {

namespace {

// The largest headless side we agree to allocate; screenshots and shots are far below it.
constexpr int kMaxHeadlessSide = 8192;

Uint8 To8(float v) {
    // The negated test sends NaN to 0 too. In between, values round to the nearest step: 0.5 gives
    // 127.5, which becomes 128.
    if (!(v > 0.f)) return 0;
    if (v >= 1.f) return 255;
    return static_cast<Uint8>(std::lround(v * 255.f));
}

}  // namespace

std::unique_ptr<Renderer> Renderer::CreateForWindow(SDL_Window* window) {
    return SdlRenderer::ForWindow(window);
}

std::unique_ptr<Renderer> Renderer::CreateHeadless(int width, int height) {
    return SdlRenderer::Headless(width, height);
}

std::unique_ptr<SdlRenderer> SdlRenderer::ForWindow(SDL_Window* window) {
    if (!window) return nullptr;
    std::unique_ptr<SdlRenderer> r(new SdlRenderer());
    // The window stays the caller's: Release frees the SDL renderer and the surface, not this.
    r->window_ = window;
    r->renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!r->renderer_) {
        Log::Warning(fmt::format("No accelerated renderer ({}); drawing in software", SDL_GetError()));
        r->renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!r->renderer_) {
        Log::Error(fmt::format("Cannot create a renderer: {}", SDL_GetError()));
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(r->renderer_, SDL_BLENDMODE_BLEND);
    r->alive_ = std::make_shared<int>(0);
    return r;
}

std::unique_ptr<SdlRenderer> SdlRenderer::Headless(int width, int height) {
    std::unique_ptr<SdlRenderer> r(new SdlRenderer());
    if (!r->MakeHeadless(width, height)) return nullptr;
    return r;
}

bool SdlRenderer::MakeHeadless(int width, int height) {
    if (width <= 0 || height <= 0 || width > kMaxHeadlessSide || height > kMaxHeadlessSide) {
        Log::Error(fmt::format("Headless renderer size {}x{} refused", width, height));
        return false;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error(fmt::format("Cannot create a {}x{} surface: {}", width, height, SDL_GetError()));
        return false;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        Log::Error(fmt::format("Cannot create a software renderer: {}", SDL_GetError()));
        // The software renderer would not have owned the surface, so it is freed separately here,
        // as in Release.
        SDL_FreeSurface(surface);
        return false;
    }
    // The old pair is dropped only once both new objects exist, so each failure above leaves the
    // current target usable.
    Release();
    surface_ = surface;
    renderer_ = renderer;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // A new token for each SDL renderer, so textures made before a Resize no longer count as
    // belonging to this one.
    alive_ = std::make_shared<int>(0);
    // The new SDL renderer starts without a clip, and the flag has to agree.
    clipEmpty_ = false;
    return true;
}

void SdlRenderer::Release() {
    alive_.reset();  // first, so textures stop touching the device copies the renderer frees
    // The software renderer draws into surface_, so it is destroyed before the surface.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    renderer_ = nullptr;
    surface_ = nullptr;
}

SdlRenderer::~SdlRenderer() {
    Release();
}

int SdlRenderer::width() const {
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlRenderer::height() const {
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

void SdlRenderer::Resize(int w, int h) {
    // A window renderer has no surface. An unchanged size is skipped because rebuilding would lose
    // the picture and make the existing textures unusable.
    if (!surface_ || (w == width() && h == height())) return;
    MakeHeadless(w, h);  // on failure the old target stays
}

void SdlRenderer::Clear(const Color& color) {
    const SDL_Color c{To8(color.r), To8(color.g), To8(color.b), To8(color.a)};
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    // SDL clears the whole target whatever the clip, which is why clipEmpty_ is not tested here.
    SDL_RenderClear(renderer_);
    if (log_) log_->calls.push_back({SdlCallLog::Kind::Clear, nullptr, c});
}

void SdlRenderer::DrawTexture(const Texture& texture, const Rect& src, const Rect& dst, float angleDeg,
                              Vec2 pivot, const Color& tint, Flip flip) {
    if (clipEmpty_ || !texture.BelongsTo(*this) || !(dst.w > 0.f) || !(dst.h > 0.f)) return;
    SDL_Texture* t = texture.sdl();
    const SDL_Color mod{To8(tint.r), To8(tint.g), To8(tint.b), To8(tint.a)};
    // The mods stay on the texture after the draw, so they are set each time; otherwise one draw's
    // tint would carry over to the next.
    SDL_SetTextureColorMod(t, mod.r, mod.g, mod.b);
    SDL_SetTextureAlphaMod(t, mod.a);
    SDL_Rect s{0, 0, texture.width(), texture.height()};
    if (src.w > 0.f) {
        s = {static_cast<int>(std::lround(src.x)), static_cast<int>(std::lround(src.y)),
             static_cast<int>(std::lround(src.w)), static_cast<int>(std::lround(src.h))};
        // A part less than half a pixel wide or high rounds to 0 and is not drawn.
        if (s.w <= 0 || s.h <= 0) return;
    }
    const SDL_FRect d{dst.x, dst.y, dst.w, dst.h};
    // SDL wants the pivot in pixels from the corner of dst: 0.5 of a width of 80 is 40.
    const SDL_FPoint center{pivot.x * dst.w, pivot.y * dst.h};
    const int f = static_cast<int>(flip);
    const auto sdlFlip = static_cast<SDL_RendererFlip>(((f & 1) ? SDL_FLIP_HORIZONTAL : 0) |
                                                       ((f & 2) ? SDL_FLIP_VERTICAL : 0));
    SDL_RenderCopyExF(renderer_, t, &s, &d, static_cast<double>(angleDeg), &center, sdlFlip);
    if (log_)
        log_->calls.push_back(
            {SdlCallLog::Kind::Copy, t, mod, s, d, static_cast<double>(angleDeg), center, sdlFlip});
}

void SdlRenderer::DrawSliced(const Texture& texture, const Rect& dst, float border, float borderScale,
                             const Color& tint) {
    const float tw = static_cast<float>(texture.width()), th = static_cast<float>(texture.height());
    // At most half the shorter side, so the middle is never negative: a 16x10 texture allows a
    // border of 5.
    const float b = std::clamp(border, 0.f, std::min(tw, th) * 0.5f);
    if (!(b > 0.f)) {
        DrawTexture(texture, {}, dst, 0.f, {}, tint);
        return;
    }
    // A box smaller than its two borders shrinks the borders, never turns the middle inside out.
    float d = b * std::max(borderScale, 0.f);
    // With a border of 12 at scale 2, a box 30 wide cuts 24 down to 15, and the two borders just
    // meet.
    d = std::min({d, dst.w * 0.5f, dst.h * 0.5f});
    // Four cut lines in each direction bound three columns and three rows; the same index picks a
    // piece in the source and in the target.
    const float sx[4] = {0.f, b, tw - b, tw};
    const float sy[4] = {0.f, b, th - b, th};
    // Piece edges on whole pixels: pieces rounded apart leave a gap or an overlap at a fractional scale.
    const auto px = [](float v) { return std::round(v); };
    const float dx[4] = {px(dst.x), px(dst.x + d), px(dst.xMax() - d), px(dst.xMax())};
    const float dy[4] = {px(dst.y), px(dst.y + d), px(dst.yMax() - d), px(dst.yMax())};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const Rect s{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
            const Rect t{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
            // A border of half the texture leaves a middle of width 0. It must be skipped here,
            // because DrawTexture takes a source of width 0 to mean the whole texture.
            if (s.w > 0.f && s.h > 0.f) DrawTexture(texture, s, t, 0.f, {}, tint);
        }
    }
}

void SdlRenderer::FillRect(const Rect& rect, const Color& color) {
    if (clipEmpty_) return;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    const SDL_Color c{To8(color.r), To8(color.g), To8(color.b), To8(color.a)};
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    const SDL_FRect r{rect.x, rect.y, rect.w, rect.h};
    SDL_RenderFillRectF(renderer_, &r);
    if (log_) log_->calls.push_back({SdlCallLog::Kind::Fill, nullptr, c, {}, r});
}

void SdlRenderer::DrawLine(Vec2 from, Vec2 to, float width, const Color& color) {
    if (clipEmpty_ || !(width > 0.f) || !(color.a > 0.f)) return;
    const Vec2 d = to - from;
    const float length = d.Length();
    // Infinite or NaN coordinates would otherwise spread into all four corners.
    if (!std::isfinite(length) || !std::isfinite(width)) return;
    // Along the stroke and across it, each half the width long; a zero-length stroke is a square dot.
    const Vec2 along = length > 0.f ? d * (0.5f * width / length) : Vec2{0.5f * width, 0.f};
    // The same length turned by a quarter. From (0,0) to (10,0) at width 4, along is (2,0) and
    // across is (0,2), so the stroke covers x from -2 to 12 and y from -2 to 2.
    const Vec2 across{-along.y, along.x};
    const Vec2 a = from - along, b = to + along;
    const SDL_Color c{To8(color.r), To8(color.g), To8(color.b), To8(color.a)};
    const SDL_Vertex v[4] = {{{a.x + across.x, a.y + across.y}, c, {0.f, 0.f}},
                             {{b.x + across.x, b.y + across.y}, c, {0.f, 0.f}},
                             {{b.x - across.x, b.y - across.y}, c, {0.f, 0.f}},
                             {{a.x - across.x, a.y - across.y}, c, {0.f, 0.f}}};
    // Two triangles sharing the diagonal between corners 0 and 2.
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, nullptr, v, 4, kQuad, 6);
}

void SdlRenderer::SetClip(const std::optional<Rect>& clip) {
    clipEmpty_ = false;
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        if (log_) log_->calls.push_back({SdlCallLog::Kind::NoClip});
        return;
    }
    // Rounded outwards so that partly covered pixels stay visible: 10.3 to 20.2 becomes 10 to 21.
    const int x0 = static_cast<int>(std::floor(clip->x)), y0 = static_cast<int>(std::floor(clip->y));
    const int x1 = static_cast<int>(std::ceil(clip->xMax())), y1 = static_cast<int>(std::ceil(clip->yMax()));
    // SDL reads an empty clip rectangle as "no clip", which would draw everything.
    const int w = std::min(x1, width()) - std::max(x0, 0), h = std::min(y1, height()) - std::max(y0, 0);
    // The size is that of the overlap with the target, so a clip wholly off screen counts as empty
    // too.
    if (w <= 0 || h <= 0 || !(clip->w > 0.f) || !(clip->h > 0.f)) {
        // SDL keeps its previous clip; the flag alone stops draws until the next SetClip.
        clipEmpty_ = true;
        return;
    }
    const SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
    SDL_RenderSetClipRect(renderer_, &r);
    if (log_) log_->calls.push_back({SdlCallLog::Kind::Clip, nullptr, {}, r});
}

std::shared_ptr<Texture> SdlRenderer::CreateTexture(const Picture& picture) {
    if (picture.Empty()) return nullptr;
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                       picture.Width(), picture.Height());
    if (!t) {
        Log::Error(fmt::format("Cannot create a {}x{} texture: {}", picture.Width(), picture.Height(),
                               SDL_GetError()));
        return nullptr;
    }
    // The last argument is the length of a row in bytes, at four bytes a pixel with no padding.
    SDL_UpdateTexture(t, nullptr, picture.Pixels().data(), picture.Width() * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
    // The texture carries this renderer and its token, which DrawTexture relies on through
    // BelongsTo.
    return std::make_shared<Texture>(t, picture.Width(), picture.Height(), this, alive_);
}

Picture SdlRenderer::ReadPixels() {
    const int w = width(), h = height();
    Picture out(w, h);
    if (out.Empty()) return out;
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.Pixels().data(), w * 4) != 0) {
        Log::Error(fmt::format("Cannot read back pixels: {}", SDL_GetError()));
        // Returns a new empty picture, so a failed read is not mistaken for a blank frame.
        return Picture();
    }
    return out;
}

void SdlRenderer::Present() {
    SDL_RenderPresent(renderer_);
}

}  // namespace sa
