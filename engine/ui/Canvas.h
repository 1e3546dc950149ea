#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/UiFrame.h"
#include "engine/util/Vec2.h"
#include "engine/util/Vec3.h"

namespace sa {

// Root of an interface tree. Screen-space canvases lay out in a portrait column 1080 units wide,
// scaled so that the 1080 x 1920 reference fits the screen: a screen taller than the reference
// makes the column taller (the column always reaches the screen's top and bottom), a wider one
// leaves it 1920 high and centred, with the screen's sides outside it. World-space canvases sit in
// the world at their transform (world units per canvas unit = the transform's scale) and reach the
// screen through the camera given to them.
class Canvas : public Component {
  public:
    enum class Mode { ScreenSpace, WorldSpace };
    using WorldToScreen = std::function<Vec2(const Vec3& world)>;

    static constexpr Vec2 kReferenceResolution{1080.f, 1920.f};

    Mode mode() const { return mode_; }
    void SetMode(Mode m) { mode_ = m; }
    // Higher orders draw later and take touches first. May change at any time.
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    // For world-space canvases: a world-to-screen mapping (screen pixels, bottom-left); without one
    // the world's main camera is used.
    void SetWorldToScreen(WorldToScreen f) { worldToScreen_ = std::move(f); }

    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // The canvas' size in screen pixels.
    Vec2 pixelSize() const;
    // The canvas' rect in screen pixels (bottom-left origin).
    Rect pixelRect() const { return RootFrame().ScreenRect(); }
    // The frame the canvas' children lay out in.
    UiFrame RootFrame() const;
    // The frame of every screen-space canvas on a screen of that size (the current screen's by default).
    static UiFrame ScreenSpaceFrame(float screenWidth, float screenHeight);
    static UiFrame ScreenSpaceFrame();

  private:
    Mode mode_ = Mode::ScreenSpace;
    int sortingOrder_ = 0;
    WorldToScreen worldToScreen_;
};

}  // namespace sa
