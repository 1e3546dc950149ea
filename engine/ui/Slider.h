#pragma once
#include "engine/core/Action.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/Selectable.h"

namespace sa {

// A horizontal slider: pressing or dragging puts the value under the finger. The value stays in
// [min, max] and is rounded when wholeNumbers is set; onValueChanged runs only on a real change.
class Slider : public Selectable, public IPointerDownHandler, public IDragHandler {
  public:
    Action<float> onValueChanged;

    Color fillColor = Color::Hex(0x3CD6FF);
    Color handleColor = Color::White();

    Slider() : Selectable(Color::Hex(0x2E3D7A)) {}

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void SetRange(float min, float max);
    bool wholeNumbers() const { return whole_; }
    void SetWholeNumbers(bool on);
    float value() const { return value_; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    // (value - min) / (max - min), 0 for an empty range.
    float normalizedValue() const;

    void OnPointerDown(const PointerEvent& e) override { SetFromPointer(e); }
    void OnDrag(const PointerEvent& e) override { SetFromPointer(e); }
    void Draw(UiPainter& painter, const UiFrame& frame) override;

  private:
    void Set(float v, bool notify);
    float Clamp(float v) const;
    void SetFromPointer(const PointerEvent& e);

    float min_ = 0.f;
    float max_ = 1.f;
    float value_ = 0.f;
    bool whole_ = false;
};

}  // namespace sa
