#pragma once
#include "engine/core/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IDragHandler.h"

namespace sa {

class RectTransform;

// A vertical scroll view: its own rect is the window, its content (the first child with a
// RectTransform unless set) moves under it, following the finger one to one, clamped so the content
// never leaves a gap at the top or bottom. What lies outside the window is neither drawn nor
// touchable. Drags that start on buttons inside the list scroll it too.
class ScrollList : public Graphic, public IDragHandler {
  public:
    ScrollList() : Graphic(true, Color::Clear()) {}

    void SetContent(RectTransform* content);
    RectTransform* content() const;
    bool dragging() const { return dragging_; }
    // How far the content is scrolled up from its top position, in canvas units.
    float scrollOffset() const;
    void SetScrollOffset(float offset);
    // Re-applies the limits (after the content changed size).
    void Clamp() { SetScrollOffset(scrollOffset()); }

    void OnBeginDrag(const PointerEvent&) override { dragging_ = true; }
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent&) override { dragging_ = false; }
    void Draw(UiPainter& painter, const UiFrame& frame) override;

  protected:
    void OnDisable() override { dragging_ = false; }

  private:
    // Content top above the window top, and the most it may be.
    void Measure(float& offset, float& maxOffset) const;

    Handle<RectTransform> content_;
    bool dragging_ = false;
};

}  // namespace sa
