/*
 * Turns styled text into label textures and draws them from a cache. Draw makes a key from what
 * shapes the picture; on a miss LayOut picks a font size, LayOutAt breaks the text into lines of
 * pieces at that size, and the pieces' glyphs are blended into one picture and uploaded. Position
 * and opacity stay out of the key, so a moving or fading label reuses its texture. A lookup stamps
 * its entry with a rising clock, by which Trim picks what to drop.
 */
#include "engine/render/TextRenderer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/Renderer.h"
#include "engine/render/RichText.h"
#include "engine/render/Texture.h"
#include "engine/util/Utf8.h"

namespace sa {

namespace {

constexpr size_t kCacheLimit = 256;
constexpr int kMaxPictureSide = 8192;

struct Segment {
    std::string text;
    std::shared_ptr<Font> font;
    Color color;
};

// A word keeps one segment per style, so "ab" followed by a bold "cd" is one word that wraps as a
// whole.
struct Token {
    enum class Kind { Word, Space, Newline } kind;
    std::vector<Segment> segments;
};

// Source-over of one glyph picture onto the label picture, clipped to it.
void BlendOver(Picture& dst, const Picture& src, int ox, int oy) {
    for (int y = 0; y < src.Height(); ++y) {
        const int ty = oy + y;
        if (ty < 0 || ty >= dst.Height()) continue;
        for (int x = 0; x < src.Width(); ++x) {
            const int tx = ox + x;
            if (tx < 0 || tx >= dst.Width()) continue;
            const Color32 s = src.GetPixel(x, y);
            // Skipping clear pixels also keeps oa above zero for the division in mix.
            if (s.a == 0) continue;
            const Color32 d = dst.GetPixel(tx, ty);
            // Colours are not premultiplied, hence the division by oa: white with alpha 128 over
            // opaque black gives oa 1 and a grey of 128.
            const float sa = s.a / 255.f, da = d.a / 255.f;
            const float oa = sa + da * (1.f - sa);
            auto mix = [&](uint8_t sc, uint8_t dc) {
                return static_cast<uint8_t>(std::lround((sc * sa + dc * da * (1.f - sa)) / oa));
            };
            dst.SetPixel(
                tx, ty,
                {mix(s.r, d.r), mix(s.g, d.g), mix(s.b, d.b), static_cast<uint8_t>(std::lround(oa * 255.f))});
        }
    }
}

// Digits with their separators, signs and units ("2,000", "-1.5k", "0/2", "12%").
bool IsNumber(const Token& word) {
    bool digit = false;
    for (const Segment& s : word.segments) {
        for (const char c : s.text) {
            if (c >= '0' && c <= '9') {
                digit = true;
            } else if (!std::strchr(",.:/+-%kM$", c)) {
                return false;
            }
        }
    }
    return digit;
}

// Raw bytes keep the exact value, so the slightest change of size or colour makes another key.
void AppendFloat(std::string& key, float v) {
    key.append(reinterpret_cast<const char*>(&v), sizeof v);
}

}  // namespace

TextRenderer& TextRenderer::Default() {
    static TextRenderer renderer;
    return renderer;
}

TextRenderer::TextRenderer(FontLibrary& fonts) : fonts_(fonts) {}

TextRenderer::Layout TextRenderer::LayOutAt(std::string_view text, const TextStyle& style, float size,
                                            float boxWidth) {
    Layout out;
    out.fontSize = size;
    // Rich-text sizes shrink with the label: a run of 40 in a style of 20 laid out at 10 gets
    // scale 0.5 and 20 pixels.
    const float scale = style.fontSize > 0.f ? size / style.fontSize : 1.f;
    // Draw applies the style's opacity as a tint, so baking it in here would fade the text twice.
    const Color base = style.color.WithAlpha(1.f);
    const bool wrap = style.wrap && boxWidth > 0.f;
    const auto baseFont = fonts_.Get(style.bold, static_cast<int>(std::lround(size)));

    std::vector<RichText::Run> runs;
    const std::string clean = Utf8::Sanitize(text);
    if (style.richText) {
        runs = RichText::Parse(clean);
    } else {
        runs.push_back({clean, std::nullopt, 0.f, false});
    }

    // Words, spaces and line breaks; a word may change style in its middle.
    std::vector<Token> tokens;
    for (const RichText::Run& run : runs) {
        const float px = run.size > 0.f ? run.size * scale : size;
        auto font = fonts_.Get(style.bold || run.bold, std::max(1, static_cast<int>(std::lround(px))));
        if (!font) continue;
        const Color color = run.color.value_or(base);
        bool fresh = true;  // the first character of a run starts a new segment
        // Going byte by byte works in UTF-8, as the separators are ASCII and never occur inside a
        // longer character.
        for (char ch : run.text) {
            const Token::Kind kind = ch == '\n'                  ? Token::Kind::Newline
                                     : (ch == ' ' || ch == '\t') ? Token::Kind::Space
                                                                 : Token::Kind::Word;
            if (ch == '\r') continue;
            // Line breaks never join, so each one is a token of its own and two in a row give an
            // empty line.
            const bool joins = !tokens.empty() && tokens.back().kind == kind && kind != Token::Kind::Newline;
            if (!joins) {
                tokens.push_back({kind, {}});
                fresh = true;
            }
            if (fresh) tokens.back().segments.push_back({{}, font, color});
            fresh = false;
            tokens.back().segments.back().text += ch == '\t' ? ' ' : ch;
        }
    }

    Line line;
    bool wrapped = false;  // the current line began at a wrap: its leading spaces go
    // Spaces wait here until a word follows; finishLine drops them, so they vanish at a wrap and
    // at a line's end.
    std::vector<Segment> pendingSpaces;
    float pendingWidth = 0.f;
    auto addText = [&](const std::string& t, const std::shared_ptr<Font>& font, const Color& color) {
        if (!line.pieces.empty() && line.pieces.back().font == font && line.pieces.back().color == color) {
            Piece& p = line.pieces.back();
            p.text += t;
            // The joined text is measured anew, since kerning can make it differ from the sum of
            // its parts.
            p.width = static_cast<float>(font->Measure(p.text));
        } else {
            line.pieces.push_back({t, font, color, line.width, static_cast<float>(font->Measure(t))});
        }
        line.width = line.pieces.back().x + line.pieces.back().width;
    };
    auto finishLine = [&](const std::shared_ptr<Font>& emptyFont, bool byWrap) {
        for (const Piece& p : line.pieces) {
            // The tallest piece sets the line's height and the largest ascent its baseline.
            line.height = std::max(line.height, p.font->lineSkip() * style.lineSpacing);
            line.ascent = std::max(line.ascent, static_cast<float>(p.font->ascent()));
        }
        if (line.pieces.empty() && emptyFont) {
            line.height = emptyFont->lineSkip() * style.lineSpacing;
            line.ascent = static_cast<float>(emptyFont->ascent());
        }
        out.lines.push_back(std::move(line));
        line = Line();
        wrapped = byWrap;
        pendingSpaces.clear();
        pendingWidth = 0.f;
    };

    for (const Token& tok : tokens) {
        if (tok.kind == Token::Kind::Newline) {
            for (size_t n = 0; n < tok.segments.front().text.size(); ++n) {
                finishLine(tok.segments.front().font, false);
            }
            continue;
        }
        if (tok.kind == Token::Kind::Space) {
            for (const Segment& s : tok.segments) {
                pendingSpaces.push_back(s);
                pendingWidth += static_cast<float>(s.font->Measure(s.text));
            }
            continue;
        }
        float wordWidth = 0.f;
        for (const Segment& s : tok.segments) wordWidth += static_cast<float>(s.font->Measure(s.text));
        // In a box of 100, a line of 60 with a pending space of 5 and a word of 40 comes to 105,
        // so the word starts a new line. An empty line is not wrapped, as that would only leave a
        // blank one.
        if (wrap && !line.pieces.empty() && line.width + pendingWidth + wordWidth > boxWidth) {
            finishLine(nullptr, true);
        }
        if (!(wrapped && line.pieces.empty())) {
            for (const Segment& s : pendingSpaces) addText(s.text, s.font, s.color);
        }
        pendingSpaces.clear();
        pendingWidth = 0.f;
        // An overwide number still sets brokeWord, so LayOut counts the size as not fitting and
        // best fit settles for a smaller one if it can.
        if (!wrap || line.width + wordWidth <= boxWidth || IsNumber(tok)) {
            // A number stays whole even where it is wider than the box: "2,00" over "0" misleads.
            if (wrap && line.width + wordWidth > boxWidth) out.brokeWord = true;
            for (const Segment& s : tok.segments) addText(s.text, s.font, s.color);
            continue;
        }
        // Too long for any line: cut between letters, at least one letter a line.
        out.brokeWord = true;
        for (const Segment& s : tok.segments) {
            size_t i = 0;
            while (i < s.text.size()) {
                const size_t from = i;
                // Decode moves i past one whole character, so a multi-byte letter is not cut.
                Utf8::Decode(s.text, i);
                const std::string letter = s.text.substr(from, i - from);
                const float w = static_cast<float>(s.font->Measure(letter));
                if (!line.pieces.empty() && line.width + w > boxWidth) finishLine(nullptr, true);
                addText(letter, s.font, s.color);
            }
        }
    }
    // Trailing spaces take no room; a trailing line break leaves an empty last line.
    const bool endsWithBreak = !tokens.empty() && tokens.back().kind == Token::Kind::Newline;
    if (!line.pieces.empty() || out.lines.empty() || endsWithBreak) {
        finishLine(endsWithBreak ? tokens.back().segments.front().font : baseFont, false);
    }

    float y = 0.f;
    for (Line& l : out.lines) {
        l.y = y;
        y += l.height;
        out.width = std::max(out.width, l.width);
    }
    out.height = y;
    return out;
}

TextRenderer::Layout TextRenderer::LayOut(std::string_view text, const TextStyle& style, float boxWidth,
                                          float boxHeight) {
    const float asked = std::max(1.f, style.fontSize);
    Layout out;
    // Half a pixel of slack absorbs rounding. With wrapping on, width needs no test, since a word
    // that had to be cut or left overwide shows in brokeWord.
    auto fits = [&](const Layout& l) {
        return (boxHeight <= 0.f || l.height <= boxHeight + 0.5f) && !l.brokeWord &&
               (style.wrap || boxWidth <= 0.f || l.width <= boxWidth + 0.5f);
    };
    if (style.bestFit) {
        int lo = std::max(1, static_cast<int>(std::ceil(std::min(style.minSize, asked))));
        int hi = static_cast<int>(std::floor(asked));
        // The smallest size is tried first; if even that does not fit, it is used as it is and
        // out.fits ends up false.
        out = LayOutAt(text, style, static_cast<float>(lo), boxWidth);
        if (fits(out)) {
            while (lo < hi) {
                // Here lo is a size that fits and out its layout. Rounding up lets the search end:
                // with lo 10 and hi 11 it tries 11, while rounding down would try 10 for ever.
                const int mid = (lo + hi + 1) / 2;
                Layout trial = LayOutAt(text, style, static_cast<float>(mid), boxWidth);
                if (fits(trial)) {
                    lo = mid;
                    out = std::move(trial);
                } else {
                    hi = mid - 1;
                }
            }
        }
    } else {
        out = LayOutAt(text, style, asked, boxWidth);
    }
    out.fits = fits(out);

    const float areaW = boxWidth > 0.f ? boxWidth : out.width;
    float top = 0.f;
    // Too tall a text gives a negative top: 60 high in a box of 40 starts at -10 and sticks out
    // evenly at both ends.
    if (boxHeight > 0.f && style.vAlign == VAlign::Middle) top = (boxHeight - out.height) * 0.5f;
    if (boxHeight > 0.f && style.vAlign == VAlign::Bottom) top = boxHeight - out.height;
    for (Line& l : out.lines) {
        if (style.hAlign == HAlign::Center) l.x = (areaW - l.width) * 0.5f;
        if (style.hAlign == HAlign::Right) l.x = areaW - l.width;
        l.y += top;
    }
    return out;
}

Vec2 TextRenderer::Measure(std::string_view text, const TextStyle& style, float maxWidth) {
    TextStyle unfitted = style;
    // Turned off so that the result is for the style's full size, not one shrunk to maxWidth.
    unfitted.bestFit = false;
    const Layout l = LayOut(text, unfitted, maxWidth, 0.f);
    return {l.width, l.height};
}

void TextRenderer::Draw(Renderer& renderer, std::string_view text, const TextStyle& style, const Rect& box,
                        float alpha) {
    const float fade = std::clamp(style.color.a * alpha, 0.f, 1.f);
    // Written as a negation so that a NaN opacity is also turned away.
    if (text.empty() || !(fade > 0.f)) return;
    std::string key;
    key.reserve(text.size() + 64);
    const void* target = &renderer;
    key.append(reinterpret_cast<const char*>(&target), sizeof target);
    for (float v : {style.fontSize, style.color.r, style.color.g, style.color.b, style.lineSpacing,
                    style.minSize, box.w, box.h}) {
        AppendFloat(key, v);
    }
    key += static_cast<char>(style.bold | style.wrap << 1 | style.richText << 2 | style.bestFit << 3);
    key += static_cast<char>(static_cast<int>(style.hAlign) * 3 + static_cast<int>(style.vAlign));
    // The text comes last, after fields of fixed length, so two different labels cannot run
    // together into one key.
    key.append(text);

    Entry& e = cache_[key];
    // The newest stamp also keeps this entry through Trim below, so the reference e stays valid.
    e.lastUse = ++clock_;
    // A new renderer may get the address of one that is gone, so the key alone does not prove that
    // the texture belongs to it. Blank labels are remembered and skip layout.
    if (!e.blank && (!e.texture || !e.texture->BelongsTo(renderer))) {
        ++renders_;
        const Layout layout = LayOut(text, style, box.w, box.h);
        float minX = 0.f, maxX = 0.f, minY = 0.f, maxY = 0.f;
        bool any = false;
        // The picture covers just the lines with text, measured from the box's corner; minX is
        // negative where a centred line is wider than the box.
        for (const Line& l : layout.lines) {
            if (l.pieces.empty()) continue;
            minX = any ? std::min(minX, l.x) : l.x;
            maxX = any ? std::max(maxX, l.x + l.width) : l.x + l.width;
            minY = any ? std::min(minY, l.y) : l.y;
            maxY = any ? std::max(maxY, l.y + l.height) : l.y + l.height;
            any = true;
        }
        const int w = std::min(kMaxPictureSide, static_cast<int>(std::ceil(maxX - minX)));
        const int h = std::min(kMaxPictureSide, static_cast<int>(std::ceil(maxY - minY)));
        e.texture.reset();
        e.blank = !any || w <= 0 || h <= 0;
        if (e.blank) return;
        Picture pic(w, h);
        for (const Line& l : layout.lines) {
            for (const Piece& p : l.pieces) {
                const Picture glyphs = p.font->Render(p.text, p.color);
                // Each piece is lowered to the common baseline: with a line ascent of 20, a font
                // of ascent 12 starts 8 pixels further down.
                BlendOver(pic, glyphs, static_cast<int>(std::lround(l.x + p.x - minX)),
                          static_cast<int>(std::lround(l.y + l.ascent - p.font->ascent() - minY)));
            }
        }
        e.texture = renderer.CreateTexture(pic);
        e.dx = std::round(minX);
        e.dy = std::round(minY);
        Trim();
    }
    if (!e.texture) return;
    const Rect dst{std::round(box.x) + e.dx, std::round(box.y) + e.dy, static_cast<float>(e.texture->width()),
                   static_cast<float>(e.texture->height())};
    renderer.DrawTexture(*e.texture, {}, dst, 0.f, {}, Color(1.f, 1.f, 1.f, fade));
}

void TextRenderer::Trim() {
    if (cache_.size() <= kCacheLimit) return;
    // Drop the older half: labels still on screen are used every frame and stay.
    std::vector<uint64_t> uses;
    uses.reserve(cache_.size());
    for (const auto& [k, v] : cache_) uses.push_back(v.lastUse);
    // Stamps are all different, so with 257 entries the cut at index 128 drops 128 and keeps 129,
    // without a full sort.
    std::nth_element(uses.begin(), uses.begin() + static_cast<long>(uses.size() / 2), uses.end());
    const uint64_t cut = uses[uses.size() / 2];
    std::erase_if(cache_, [cut](const auto& kv) { return kv.second.lastUse < cut; });
}

}  // namespace sa
