#include "engine/render/FontLibrary.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace sa {

FontLibrary& FontLibrary::Default() {
    static FontLibrary library;
    return library;
}

// The faces of the system's font package; the program points these at its own copies.
FontLibrary::FontLibrary()
    : regular_("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"),
      bold_("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf") {}

void FontLibrary::SetPaths(std::string regular, std::string bold) {
    regular_ = std::move(regular);
    bold_ = std::move(bold);
}

std::shared_ptr<Font> FontLibrary::Get(bool bold, int pixelSize) {
    return Open(bold ? bold_ : regular_, pixelSize);
}

std::shared_ptr<Font> FontLibrary::Open(const std::string& path, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, 400);
    const auto key = std::make_pair(path, pixelSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    auto font = std::make_shared<Font>(path, pixelSize);
    if (!font->ok()) {
        if (reported_.insert(path).second) Log::Error("Font not found: " + path);
        font.reset();
    }
    fonts_[key] = font;  // a failed open is remembered too, so it is not retried every frame
    return font;
}

void FontLibrary::Clear() {
    fonts_.clear();
    reported_.clear();
}

bool FontLibrary::CanDraw(char32_t cp) {
    for (bool bold : {false, true}) {
        const std::shared_ptr<Font> f = Get(bold, 32);  // glyph coverage does not depend on the size
        if (f && !f->HasGlyph(cp)) return false;
    }
    return true;
}

}  // namespace sa
