#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace sa {
class Animator;
class Label;
}  // namespace sa

namespace game {

// Shows the level just bought over a price button: sets the label, then plays "Show".
class UpgradePanelNewValueAnimation : public sa::Component {
  public:
    sa::Handle<sa::Animator> newValueAnimator;
    sa::Handle<sa::Label> label;  // on the animator's object

    void ShowNewValue(const std::string& valueStr);
};

}  // namespace game
