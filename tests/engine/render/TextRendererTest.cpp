/*
 * Checks text layout by measuring it and text drawing by counting pixels on a headless target.
 * Measure and LayOut work without a renderer and cover wrapping, cutting of long words, line
 * spacing and best fit. Draw takes a renderer, and renderCount shows whether it made a new image
 * or reused an earlier one. Few exact sizes are expected, so the checks are mostly bounds and
 * ratios.
 */
#include <gtest/gtest.h>

#include "engine/render/Renderer.h"
#include "engine/render/TextRenderer.h"

using namespace sa;

namespace {

TextStyle Body(float size = 36.f) {
    TextStyle s;
    s.fontSize = size;
    return s;
}

// The upper bounds are excluded, and each comparison adds 0 or 1. Reading red alone works for
// light text on black but would miss pure green.
int CountInk(const Picture& p, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += p.GetPixel(x, y).r > 128;
    return n;
}

}  // namespace

TEST(TextRendererTest, LongSentenceWrapsWithinTheWidth) {
    TextRenderer text;
    const std::string sentence =
        "Launch a rocket and send supplies to the orbital station before the deadline.";
    // A width of 0 means no limit, so this gives the natural width and the height of one line.
    const Vec2 oneLine = text.Measure(sentence, Body(), 0.f);
    const Vec2 wrapped = text.Measure(sentence, Body(), 300.f);
    EXPECT_GT(oneLine.x, 300.f);
    EXPECT_LE(wrapped.x, 300.f);
    EXPECT_GE(wrapped.y, 3.f * oneLine.y);

    const auto layout = text.LayOut(sentence, Body(), 300.f, 0.f);
    ASSERT_GE(layout.lines.size(), 3u);
    std::string rejoined;
    for (const auto& line : layout.lines) {
        EXPECT_LE(line.width, 300.f);
        std::string words;
        for (const auto& p : line.pieces) words += p.text;
        EXPECT_FALSE(words.starts_with(" ")) << "a wrapped line keeps no leading space";
        // Wrapping drops the space at each break, so joining the lines with one space must restore
        // the sentence exactly. A lost or doubled letter would show here too.
        rejoined += (rejoined.empty() ? "" : " ") + words;
    }
    EXPECT_EQ(rejoined, sentence) << "wrapping breaks only at spaces";

    // A word wider than the box is cut between letters rather than overflowing.
    const auto cut = text.LayOut("Supercalifragilisticexpialidocious", Body(), 120.f, 0.f);
    EXPECT_GE(cut.lines.size(), 3u);
    for (const auto& line : cut.lines) EXPECT_LE(line.width, 120.f);

    // Line breaks and line spacing.
    TextStyle spaced = Body();
    spaced.lineSpacing = 2.f;
    // Spacing scales the full height of each line, the last one included: two lines at spacing 2
    // are twice as tall, not just further apart.
    EXPECT_NEAR(text.Measure("a\nb", spaced, 0.f).y, 2.f * text.Measure("a\nb", Body(), 0.f).y, 1.f);
    EXPECT_EQ(text.LayOut("a\n\nb", Body(), 0.f, 0.f).lines.size(), 3u);
}

TEST(TextRendererTest, BestFitShrinksIntoTheBox) {
    TextRenderer text;
    TextStyle s = Body(60.f);
    s.bestFit = true;
    s.minSize = 12.f;
    const auto layout = text.LayOut("A heading far too long for its small box", s, 200.f, 80.f);
    EXPECT_LT(layout.fontSize, 60.f);
    EXPECT_GE(layout.fontSize, 12.f);
    EXPECT_TRUE(layout.fits);
    // Half a unit of slack allows for rounding in the line heights.
    EXPECT_LE(layout.height, 80.5f);
}

TEST(TextRendererTest, DrawsAlignedAndReusesTheRendering) {
    auto r = Renderer::CreateHeadless(200, 100);
    ASSERT_TRUE(r);
    TextRenderer text;
    TextStyle s = Body(30.f);
    s.hAlign = HAlign::Right;
    s.vAlign = VAlign::Bottom;
    for (int frame = 0; frame < 3; ++frame) {
        r->Clear(Color::Black());
        text.Draw(*r, "<b>OK</b>", s, {0, 0, 200, 100});
    }
    // Three frames with the same text, style and box must cost one rendering.
    EXPECT_EQ(text.renderCount(), 1u);
    const Picture p = r->ReadPixels();
    EXPECT_GT(CountInk(p, 120, 50, 200, 100), 20) << "ink at the bottom right";
    // The opposite quarter must stay empty, which fails if either alignment falls back to left or
    // top.
    EXPECT_EQ(CountInk(p, 0, 0, 100, 50), 0) << "nothing at the top left";

    // A fade reuses the rendering; new text renders again.
    text.Draw(*r, "<b>OK</b>", s, {0, 0, 200, 100}, 0.5f);
    EXPECT_EQ(text.renderCount(), 1u);
    text.Draw(*r, "<b>OK!</b>", s, {0, 0, 200, 100});
    EXPECT_EQ(text.renderCount(), 2u);

    // Coloured runs keep their colour.
    r->Clear(Color::Black());
    text.Draw(*r, "<color=#00FF00>IIIII</color>", Body(40.f), {0, 0, 200, 100});
    const Picture g = r->ReadPixels();
    int green = 0, other = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) {
            const Color32 c = g.GetPixel(x, y);
            green += c.g > 200 && c.r < 50;
            // Soft edges over black only darken the green, so noticeable red can come only from
            // ink that lost its colour.
            other += c.r > 100;
        }
    EXPECT_GT(green, 20);
    EXPECT_EQ(other, 0);
}
