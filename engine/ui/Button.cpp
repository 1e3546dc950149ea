/*
 * Keeps a pressed flag from pointer events and combines it with IsInteractable into one of three
 * looks for the object's graphics and the labels below. ApplyLook also polls every frame, so a
 * change of interactability shows without any notice.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"

namespace sa {

void Button::OnPointerDown(const PointerEvent&) {
    pressed_ = true;
    ApplyLook();
}

void Button::OnPointerUp(const PointerEvent&) {
    pressed_ = false;
    ApplyLook();
}

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) onClick.Invoke();
}

void Button::ApplyLook(bool force) {
    const State s = !IsInteractable() ? State::Disabled : (pressed_ ? State::Pressed : State::Normal);
    auto labels = gameObject().GetComponentsInChildren<Label>();
    // The label count is compared too, so a label added later gets the current look. OnEnable
    // forces a pass because shown_ starts as Normal before anything was pushed.
    if (!force && s == shown_ && labels.size() == shownLabels_) return;
    shown_ = s;
    shownLabels_ = labels.size();
    for (auto* g : gameObject().GetComponents<Graphic>()) {
        if (g == this || dynamic_cast<Label*>(g)) continue;
        switch (s) {
            case State::Normal:
                g->SetStateLook(std::nullopt, normalTint);
                break;
            case State::Pressed:
                g->SetStateLook(std::nullopt, pressedTint);
                break;
            case State::Disabled:
                g->SetStateLook(disabledFill, Color::White());
                break;
        }
    }
    for (auto* l : labels) {
        if (s == State::Disabled) {
            l->SetStateLook(disabledText, Color::White());
        } else {
            l->SetStateLook(std::nullopt, Color::White());
        }
    }
}

}  // namespace sa
