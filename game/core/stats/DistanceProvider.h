#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "game/core/stats/ValueDisplay.h"

namespace sa {
class GameObject;
}

namespace game {

// Shows the distance between two objects in the plane, every frame.
class DistanceProvider : public ValueDisplay {
  public:
    sa::Handle<sa::GameObject> a;
    sa::Handle<sa::GameObject> b;
    std::string unit = "km";

  protected:
    void Update(float dt) override;
};

}  // namespace game
