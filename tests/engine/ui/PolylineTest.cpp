#include <gtest/gtest.h>

#include "engine/render/Renderer.h"
#include "engine/ui/Polyline.h"
#include "engine/ui/UiPainter.h"

using namespace sa;

namespace {

void ExpectNear(Color32 got, Color32 want, const char* where) {
    SCOPED_TRACE(where);
    EXPECT_NEAR(got.r, want.r, 2);
    EXPECT_NEAR(got.g, want.g, 2);
    EXPECT_NEAR(got.b, want.b, 2);
}

}  // namespace

// A chart's line: points are fractions of the element's rect with y up, drawn on a surface with y down.
TEST(PolylineTest, APolylineRunsThroughItsPointsInsideItsRect) {
    auto r = Renderer::CreateHeadless(40, 40);
    ASSERT_TRUE(r);
    r->Clear(Color(0, 0, 0));
    UiPainter painter(*r, 40.f);
    UiFrame frame;
    frame.valid = true;
    frame.origin = {10.f, 10.f};
    frame.rect = {0.f, 0.f, 20.f, 20.f};  // screen x 10..30, y 10..30 from the bottom
    Polyline line;
    line.SetColor(Color(1, 0, 0));
    line.SetLineWidth(2.f);
    line.SetPoints({{0.f, 0.25f}, {1.f, 0.25f}, {1.f, 1.f}});  // along y 15, then up the right edge
    line.Draw(painter, frame);
    const Picture p = r->ReadPixels();
    const Color32 bg{0, 0, 0, 255}, red{255, 0, 0, 255};
    ExpectNear(p.GetPixel(20, 24), red, "the low stretch, 15 up from the bottom");
    ExpectNear(p.GetPixel(20, 15), bg, "not mirrored to the top");
    ExpectNear(p.GetPixel(29, 15), red, "up the right edge");
    ExpectNear(p.GetPixel(5, 24), bg, "nothing left of the rect");
}
