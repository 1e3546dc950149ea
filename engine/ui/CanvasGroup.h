#pragma once
#include "engine/core/Component.h"

namespace sa {

// Shared settings for a subtree: its alpha multiplies everything drawn below it; a group that is not
// interactable makes the widgets below it ignore presses (they still block); one that does not
// block raycasts lets touches fall through to whatever is beneath.
class CanvasGroup : public Component {
  public:
    float alpha() const { return alpha_; }
    void SetAlpha(float a) { alpha_ = a < 0.f ? 0.f : (a > 1.f ? 1.f : a); }
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }

  private:
    float alpha_ = 1.f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

}  // namespace sa
