#pragma once
#include "engine/core/Action.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"

namespace sa {

// An on/off switch: a tap toggles it; onValueChanged runs on every real change.
class Switch : public Selectable, public IPointerClickHandler {
  public:
    Action<bool> onValueChanged;

    Color onColor = Color::Hex(0x3CD6FF);
    Color knobColor = Color::White();

    Switch() : Selectable(Color::Hex(0x4A5275)) {}

    bool isOn() const { return on_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on) { on_ = on; }

    void OnPointerClick(const PointerEvent&) override {
        if (IsInteractable()) SetIsOn(!on_);
    }
    void Draw(UiPainter& painter, const UiFrame& frame) override;

  private:
    bool on_ = false;
};

}  // namespace sa
