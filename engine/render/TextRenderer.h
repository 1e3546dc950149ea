#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Font.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TextStyle.h"
#include "engine/util/Rect.h"

namespace sa {

class Renderer;
class Texture;

// Lays out and draws rich text in a box: word wrapping between words (a word wider than the box is
// cut between letters as a last resort, a number never), alignment, line spacing and optional best
// fit, which shrinks the text until it fits without a cut word. A drawn label is kept as one texture and
// drawn again from it until its text, style or box changes, so labels cost little per frame.
class TextRenderer {
  public:
    struct Piece {
        std::string text;
        std::shared_ptr<Font> font;
        Color color;
        float x = 0.f;  // from the line's left edge
        float width = 0.f;
    };
    struct Line {
        std::vector<Piece> pieces;
        float x = 0.f, y = 0.f;  // from the box's top-left corner
        float width = 0.f, height = 0.f, ascent = 0.f;
    };
    struct Layout {
        std::vector<Line> lines;
        float width = 0.f, height = 0.f;  // of the text block
        float fontSize = 0.f;             // the size used (smaller than asked after best fit)
        bool fits = true;
        bool brokeWord = false;  // a word wider than the box had to be cut (such text does not fit)
    };

    static TextRenderer& Default();
    explicit TextRenderer(FontLibrary& fonts = FontLibrary::Default());

    // The lines inside a box; box.w is the wrapping width (<= 0: no wrapping).
    Layout LayOut(std::string_view text, const TextStyle& style, float boxWidth, float boxHeight);
    // Width and height the text takes when wrapped at maxWidth (<= 0: unwrapped).
    Vec2 Measure(std::string_view text, const TextStyle& style, float maxWidth);
    // Draws the text into the box (renderer pixels, origin top-left); the text may overflow the
    // box downwards. The style's alpha and `alpha` fade it without a new rendering.
    void Draw(Renderer& renderer, std::string_view text, const TextStyle& style, const Rect& box,
              float alpha = 1.f);

    size_t cachedCount() const { return cache_.size(); }
    // Renderings made so far (a cached draw adds none).
    uint64_t renderCount() const { return renders_; }
    void ClearCache() { cache_.clear(); }

  private:
    Layout LayOutAt(std::string_view text, const TextStyle& style, float size, float boxWidth);
    struct Entry {
        std::shared_ptr<Texture> texture;
        float dx = 0.f, dy = 0.f;
        uint64_t lastUse = 0;
        bool blank = false;  // nothing visible: no texture needed
    };
    void Trim();

    FontLibrary& fonts_;
    std::unordered_map<std::string, Entry> cache_;
    uint64_t clock_ = 0;
    uint64_t renders_ = 0;
};

}  // namespace sa
