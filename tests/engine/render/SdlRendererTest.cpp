/*
 * Draws with real renderers and checks single pixels read back from them. Most tests create a
 * small headless target, clear it, draw, call ReadPixels and compare a few points chosen well
 * inside or outside the expected shape. They cover fills, tints, flips, nine-slices, clipping and
 * lines, and also lifetime: which renderer a texture belongs to and the order in which the two may
 * be destroyed. The window test needs a video driver and is skipped without one.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

using namespace sa;

namespace {

// Channels within one step of rounding.
void ExpectNear(Color32 got, Color32 want, const char* where) {
    SCOPED_TRACE(where);
    // A tolerance of 2 lets half-alpha white over black come out as 127 or 128 without failing,
    // while a wrong colour is still far outside it.
    EXPECT_NEAR(got.r, want.r, 2);
    EXPECT_NEAR(got.g, want.g, 2);
    EXPECT_NEAR(got.b, want.b, 2);
    EXPECT_NEAR(got.a, want.a, 2);
}

Picture Solid(int w, int h, Color32 c) {
    Picture p(w, h);
    p.Fill(c);
    return p;
}

}  // namespace

TEST(SdlRendererTest, HeadlessClearFillAndReadBack) {
    auto r = Renderer::CreateHeadless(40, 30);
    // The assertion ends the test here, since the lines below dereference the renderer.
    ASSERT_TRUE(r);
    EXPECT_EQ(r->width(), 40);
    EXPECT_EQ(r->height(), 30);
    r->Clear(Color::Hex(0x0B1026));
    // Covers x 10 to 19 and y 0 to 4, so (12, 2) lies inside and (12, 10) below. With the rows
    // upside down those two results would swap to background at the top.
    r->FillRect({10, 0, 10, 5}, Color(1, 0, 0));  // top rows: row 0 of the picture is the top
    const Picture p = r->ReadPixels();
    ASSERT_EQ(p.Width(), 40);
    ASSERT_EQ(p.Height(), 30);
    ExpectNear(p.GetPixel(0, 0), {0x0B, 0x10, 0x26, 255}, "background");
    ExpectNear(p.GetPixel(12, 2), {255, 0, 0, 255}, "filled");
    ExpectNear(p.GetPixel(12, 10), {0x0B, 0x10, 0x26, 255}, "below the fill");
}

TEST(SdlRendererTest, RefusesSillySizes) {
    EXPECT_FALSE(Renderer::CreateHeadless(0, 10));
    EXPECT_FALSE(Renderer::CreateHeadless(10, -1));
    // Each side is positive, but the area is ten thousand million pixels, about 40 GB at four
    // bytes each, so the product has to be refused too.
    EXPECT_FALSE(Renderer::CreateHeadless(100000, 100000));
}

TEST(SdlRendererTest, TintAlphaFlipAndSlices) {
    auto r = Renderer::CreateHeadless(32, 32);
    ASSERT_TRUE(r);
    // Left half white, right half green.
    Picture pic(2, 1);
    pic.SetPixel(0, 0, {255, 255, 255, 255});
    pic.SetPixel(1, 0, {0, 255, 0, 255});
    auto tex = r->CreateTexture(pic);
    ASSERT_TRUE(tex);
    EXPECT_EQ(tex->width(), 2);

    struct Case {
        const char* name;
        Color tint;
        Flip flip;
        Color32 left, right;
    };
    // The tint multiplies each channel: green (0, 255, 0) under a red tint becomes (0, 0, 0). Half
    // alpha mixes with the black clear, 255 * 0.5 = 128, while the target itself stays opaque.
    const Case cases[] = {
        {"plain", Color::White(), Flip::None, {255, 255, 255, 255}, {0, 255, 0, 255}},
        {"tinted red", Color(1, 0, 0), Flip::None, {255, 0, 0, 255}, {0, 0, 0, 255}},
        {"half alpha over black", Color(1, 1, 1, 0.5f), Flip::None, {128, 128, 128, 255}, {0, 128, 0, 255}},
        {"flipped", Color::White(), Flip::X, {0, 255, 0, 255}, {255, 255, 255, 255}},
    };
    for (const Case& c : cases) {
        r->Clear(Color::Black());
        // Two texels stretched over 32 pixels meet at x = 16. The probes at 4 and 28 stay far from
        // that join, where filtering could blend the two colours.
        r->DrawTexture(*tex, {}, {0, 0, 32, 32}, 0.f, {0.5f, 0.5f}, c.tint, c.flip);
        const Picture p = r->ReadPixels();
        ExpectNear(p.GetPixel(4, 16), c.left, c.name);
        ExpectNear(p.GetPixel(28, 16), c.right, c.name);
    }

    // Nine-slice: a 3x3 picture with a red border keeps 1-texel borders at scale 2 (2 px).
    Picture frame = Solid(3, 3, {255, 0, 0, 255});
    frame.SetPixel(1, 1, {0, 0, 255, 255});
    auto framed = r->CreateTexture(frame);
    r->Clear(Color::Black());
    // Border 1 at scale 2 gives 2-pixel edges: columns 0 and 1 on the left, 28 and 29 on the
    // right, rows 18 and 19 at the bottom. Plain stretching would make the left edge 10 pixels
    // wide, and the probe at x = 3 would be red.
    r->DrawSliced(*framed, {0, 0, 30, 20}, 1.f, 2.f, Color::White());
    const Picture p = r->ReadPixels();
    ExpectNear(p.GetPixel(1, 10), {255, 0, 0, 255}, "left border");
    ExpectNear(p.GetPixel(3, 10), {0, 0, 255, 255}, "middle");
    ExpectNear(p.GetPixel(28, 10), {255, 0, 0, 255}, "right border");
    ExpectNear(p.GetPixel(15, 18), {255, 0, 0, 255}, "bottom border");
}

TEST(SdlRendererTest, ClipsAndEmptyClipHidesEverything) {
    auto r = Renderer::CreateHeadless(20, 20);
    ASSERT_TRUE(r);
    r->Clear(Color::Black());
    r->SetClip(Rect{0, 0, 10, 20});
    r->FillRect({0, 0, 20, 20}, Color(0, 0, 1));
    // If an empty overlap were taken as "no clip", the red fill below would cover the blue one and
    // the check at (5, 5) would fail.
    r->SetClip(Rect{50, 50, 10, 10});  // wholly off the target
    r->FillRect({0, 0, 20, 20}, Color(1, 0, 0));
    r->SetClip(std::nullopt);
    // Checked at x = 15, which both earlier clips exclude, so green there proves that the clip is
    // really gone.
    r->FillRect({0, 19, 20, 1}, Color(0, 1, 0));
    const Picture p = r->ReadPixels();
    ExpectNear(p.GetPixel(5, 5), {0, 0, 255, 255}, "inside the clip");
    ExpectNear(p.GetPixel(15, 5), {0, 0, 0, 255}, "outside the clip");
    ExpectNear(p.GetPixel(15, 19), {0, 255, 0, 255}, "after the clip is cleared");
}

TEST(SdlRendererTest, TexturesOutliveTheirRendererHarmlessly) {
    auto a = Renderer::CreateHeadless(8, 8);
    auto b = Renderer::CreateHeadless(8, 8);
    auto tex = a->CreateTexture(Solid(1, 1, {255, 0, 0, 255}));
    ASSERT_TRUE(tex);
    EXPECT_TRUE(tex->BelongsTo(*a));
    EXPECT_FALSE(tex->BelongsTo(*b));
    b->Clear(Color::Black());
    // The target is black and the texture red, so a draw that went through would show at (4, 4).
    b->DrawTexture(*tex, {}, {0, 0, 8, 8}, 0.f, {}, Color::White());  // another renderer's: skipped
    ExpectNear(b->ReadPixels().GetPixel(4, 4), {0, 0, 0, 255}, "foreign texture");
    // Resizing cuts the tie to textures made before it, so a caller has to create them again
    // afterwards.
    a->Resize(16, 16);
    EXPECT_EQ(a->width(), 16);
    EXPECT_FALSE(tex->BelongsTo(*a));
    // The renderer goes first on purpose: the texture handle is still held and must cope with its
    // maker being gone.
    a.reset();
    tex.reset();  // must not free anything twice
}

TEST(SdlRendererTest, WindowRendererFallsBackToSoftware) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no video driver";
    SDL_Window* window = SDL_CreateWindow("t", 0, 0, 64, 48, SDL_WINDOW_HIDDEN);
    ASSERT_TRUE(window);
    {
        auto r = Renderer::CreateForWindow(window);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->width(), 64);
        r->Clear(Color(0, 1, 0));
        // Read before Present, because SDL treats the back buffer's contents as invalid after
        // presenting.
        ExpectNear(r->ReadPixels().GetPixel(3, 3), {0, 255, 0, 255}, "window");
        r->Present();
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// A nine-slice box at a fractional place and scale shows no line of the background between its
// pieces: every pixel well inside the box is the texture's colour.
TEST(SdlRendererTest, SlicedBoxHasNoSeamsAtFractionalScales) {
    auto r = Renderer::CreateHeadless(200, 120);
    ASSERT_TRUE(r);
    auto tex = r->CreateTexture(Solid(64, 64, {255, 255, 255, 255}));
    ASSERT_TRUE(tex);
    // These values put the joins between pixels: at scale 0.37 the border is 20 * 0.37 = 7.4 wide,
    // so with x = 3.3 the first join falls at 10.7.
    for (const float scale : {0.37f, 0.5f, 0.6667f, 1.13f}) {
        for (const float x : {3.3f, 10.5f, 17.71f}) {
            r->Clear(Color::Black());
            const Rect box{x, 7.4f, 151.3f, 96.6f};
            r->DrawSliced(*tex, box, 20.f, scale, Color::White());
            const Picture p = r->ReadPixels();
            int dark = 0;
            // The two-pixel inset leaves out the box's own outer edge, which may be partly
            // covered. For x = 3.3 the columns checked are 5 to 151.
            for (int py = static_cast<int>(box.y) + 2; py < static_cast<int>(box.yMax()) - 2; ++py)
                for (int px = static_cast<int>(box.x) + 2; px < static_cast<int>(box.xMax()) - 2; ++px)
                    if (p.GetPixel(px, py).r < 250) ++dark;
            EXPECT_EQ(dark, 0) << "scale " << scale << " at x " << x;
        }
    }
}

TEST(SdlRendererTest, LinesCoverTheirStrokeAndNothingBeside) {
    auto r = Renderer::CreateHeadless(40, 40);
    ASSERT_TRUE(r);
    const Color32 bg{0, 0, 0, 255}, red{255, 0, 0, 255};
    r->Clear(Color(0, 0, 0));
    // A stroke extends half its width to each side and past each end, so this one covers x 3 to 37
    // and y 18 to 22. That is why (4, 20) is red and (20, 24) is not.
    r->DrawLine({5.f, 20.f}, {35.f, 20.f}, 4.f, Color(1, 0, 0));  // flat
    r->DrawLine({10.f, 5.f}, {10.f, 12.f}, 2.f, Color(1, 0, 0));  // upright, thin
    // With no length, the square ends alone remain and form a 4 by 4 block around the point.
    r->DrawLine({30.f, 30.f}, {30.f, 30.f}, 4.f, Color(1, 0, 0)); // a dot
    r->DrawLine({0.f, 0.f}, {39.f, 39.f}, 0.f, Color(1, 0, 0));   // no width: nothing
    const Picture p = r->ReadPixels();
    ExpectNear(p.GetPixel(20, 20), red, "middle of the flat stroke");
    ExpectNear(p.GetPixel(4, 20), red, "square end past its start");
    ExpectNear(p.GetPixel(20, 24), bg, "beside the flat stroke");
    ExpectNear(p.GetPixel(10, 8), red, "upright stroke");
    ExpectNear(p.GetPixel(13, 8), bg, "beside the upright stroke");
    ExpectNear(p.GetPixel(30, 30), red, "dot");
    // This point lies on the zero-width diagonal but outside the other strokes. At (20, 20) or
    // (30, 30) the red of those strokes would hide a mistake.
    ExpectNear(p.GetPixel(25, 25), bg, "a zero-width line draws nothing");
}
