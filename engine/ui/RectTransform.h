#pragma once
#include "engine/core/Component.h"
#include "engine/ui/UiFrame.h"
#include "engine/util/Vec2.h"

namespace sa {

class Canvas;
class GameObject;

// An interface element's box, in canvas units with y up. The anchors are fractions of the parent's
// rect; sizeDelta adds to the anchored span; anchoredPosition moves the pivot from its anchored
// place. Objects under a canvas without one sit, zero-sized, at their parent's pivot.
class RectTransform : public Component {
  public:
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    Vec2 pivot() const { return pivot_; }
    void SetAnchorMin(Vec2 v) { anchorMin_ = v; }
    void SetAnchorMax(Vec2 v) { anchorMax_ = v; }
    void SetAnchors(Vec2 min, Vec2 max) {
        anchorMin_ = min;
        anchorMax_ = max;
    }
    void SetAnchoredPosition(Vec2 v) { anchoredPosition_ = v; }
    void SetSizeDelta(Vec2 v) { sizeDelta_ = v; }
    void SetPivot(Vec2 v) { pivot_ = v; }
    // Fills the parent: anchors 0..1, no offset, no extra size.
    void Stretch();

    // The rect in local units relative to the pivot, and its size.
    Rect rect() const { return FrameOf(gameObject()).rect; }
    Vec2 size() const {
        const Rect r = rect();
        return {r.w, r.h};
    }
    // The box in screen pixels, origin bottom-left (where a tap lands on it).
    Rect ScreenRect() const { return FrameOf(gameObject()).ScreenRect(); }

    // Frame of any object under a canvas (invalid when there is none above it).
    static UiFrame FrameOf(const GameObject& object);
    // Frame of a child, given its parent's frame.
    static UiFrame ChildFrame(const UiFrame& parent, const GameObject& child);

  private:
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 anchoredPosition_{};
    Vec2 sizeDelta_{100.f, 100.f};
    Vec2 pivot_{0.5f, 0.5f};
};

}  // namespace sa
