#pragma once
#include "engine/core/Action.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/Selectable.h"

namespace sa {

// A plain button: a click (press and release over it) runs onClick when interactable. It tints the
// image on its object while pressed; when not interactable the image and the labels below it take
// the disabled look.
class Button : public Selectable,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
  public:
    Action<> onClick;

    Color normalTint = Color::White();
    Color pressedTint{0.78f, 0.78f, 0.78f, 1.f};
    Color disabledFill = Color::Hex(0x4A5275);
    Color disabledText = Color::Hex(0x9AA0BF);

    bool pressed() const { return pressed_; }

    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnPointerClick(const PointerEvent& e) override;
    void Draw(UiPainter&, const UiFrame&) override {}

    // Pushes the current state's look onto the image and labels (also done every frame).
    void ApplyLook(bool force = false);

  protected:
    void OnEnable() override { ApplyLook(true); }
    void OnDisable() override { pressed_ = false; }
    void Update(float) override { ApplyLook(); }

  private:
    enum class State { Normal, Pressed, Disabled };
    bool pressed_ = false;
    State shown_ = State::Normal;
    size_t shownLabels_ = 0;
};

}  // namespace sa
