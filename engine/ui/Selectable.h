#pragma once
#include "engine/ui/Graphic.h"

namespace sa {

// Base of the widgets a player operates (buttons, sliders, switches, text fields). A widget that is
// not interactable, or sits under a group that is not, still takes the press (so nothing beneath
// reacts) but ignores it.
class Selectable : public Graphic {
  public:
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    // Interactable itself, running, and under no group that turns interaction off.
    bool IsInteractable() const;

  protected:
    explicit Selectable(Color color = Color::Clear()) : Graphic(true, color) {}

  private:
    bool interactable_ = true;
};

}  // namespace sa
