#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

// Moves `target` out from its parent, or under `newParent`, from scene events; the world pose stays.
class Unparent : public sa::Component {
  public:
    sa::Handle<sa::GameObject> target;
    sa::Handle<sa::GameObject> newParent;

    void UnparentTransform();
    void SwitchParent();
};

}  // namespace game
