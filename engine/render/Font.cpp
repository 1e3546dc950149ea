/*
 * Opens a font through SDL_ttf, measures UTF-8 text and draws it into a Picture of RGBA bytes. The
 * constructor reports no failure; the other methods test font_ and answer zero, false or an empty
 * Picture.
 */
#include "engine/render/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstring>

namespace sa {

namespace {
Uint8 To8(float v) {
    // The negated test sends NaN to 0 as well; 0.5 gives 127.5, which rounds to 128.
    if (!(v > 0.f)) return 0;
    if (v >= 1.f) return 255;
    return static_cast<Uint8>(std::lround(v * 255.f));
}
}  // namespace

Font::Font(const std::string& path, int pixelSize) : pixelSize_(pixelSize) {
    if (!TTF_WasInit() && TTF_Init() != 0) return;
    font_ = TTF_OpenFont(path.c_str(), pixelSize);  // points at 72 dpi are pixels
}

Font::~Font() {
    if (font_) TTF_CloseFont(font_);
}

int Font::ascent() const {
    return font_ ? TTF_FontAscent(font_) : 0;
}

int Font::lineSkip() const {
    return font_ ? TTF_FontLineSkip(font_) : 0;
}

bool Font::HasGlyph(char32_t cp) const {
    return font_ && TTF_GlyphIsProvided32(font_, static_cast<Uint32>(cp)) != 0;
}

int Font::Measure(std::string_view utf8) const {
    if (!font_ || utf8.empty()) return 0;
    int w = 0, h = 0;
    // SDL_ttf needs a terminating null, which a string_view need not have, so the text is copied.
    if (TTF_SizeUTF8(font_, std::string(utf8).c_str(), &w, &h) != 0) return 0;
    return w;
}

Picture Font::Render(std::string_view utf8, const Color& color) const {
    if (!font_ || utf8.empty()) return {};
    const SDL_Color c{To8(color.r), To8(color.g), To8(color.b), To8(color.a)};
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font_, std::string(utf8).c_str(), c);
    if (!glyphs) return {};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
    // Freed before the null check, so it is released even when the conversion fails.
    SDL_FreeSurface(glyphs);
    if (!rgba) return {};
    Picture out(rgba->w, rgba->h);
    if (!out.Empty()) {
        SDL_LockSurface(rgba);
        const auto* src = static_cast<const uint8_t*>(rgba->pixels);
        // Copied row by row because the pitch may exceed width times 4: at width 3 and pitch 16,
        // row 2 starts at byte 32 in the surface but 24 in the Picture.
        for (int y = 0; y < rgba->h; ++y) {
            std::memcpy(out.Pixels().data() + static_cast<size_t>(y) * static_cast<size_t>(rgba->w) * 4,
                        src + static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch),
                        static_cast<size_t>(rgba->w) * 4);
        }
        SDL_UnlockSurface(rgba);
    }
    SDL_FreeSurface(rgba);
    return out;
}

}  // namespace sa
