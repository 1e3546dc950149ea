#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace sa {
class GameObject;
}

namespace game {

// A drawn wire between two objects: a picture one unit long, kept every frame at the midpoint of its
// ends, turned to the line between them and stretched to their distance.
class WireJoint : public sa::Component {
  public:
    sa::Handle<sa::GameObject> targetA, targetB;

  protected:
    void Update(float dt) override;
};

}  // namespace game
