#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

// Shows, hides or flips a set of objects from scene events (button clicks).
class EnableObjects : public sa::Component {
  public:
    std::vector<sa::Handle<sa::GameObject>> objects;

    void Enable();
    void Disable();
    void Switch();
};

}  // namespace game
