#pragma once
#include <string>
#include <string_view>

#include "engine/util/Color.h"
#include "engine/util/Picture.h"

struct _TTF_Font;

namespace sa {

// One font file opened at one pixel size.
class Font {
  public:
    // Null font when the file cannot be opened; check ok().
    Font(const std::string& path, int pixelSize);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool ok() const { return font_ != nullptr; }
    int pixelSize() const { return pixelSize_; }
    int ascent() const;
    int lineSkip() const;
    // Whether the face has its own glyph for the character (not the empty box of a missing one).
    bool HasGlyph(char32_t cp) const;
    // Advance width of the text in pixels.
    int Measure(std::string_view utf8) const;
    // The text drawn in the colour on transparency, as wide as Measure and one line high.
    Picture Render(std::string_view utf8, const Color& color) const;

  private:
    _TTF_Font* font_ = nullptr;
    int pixelSize_;
};

}  // namespace sa
