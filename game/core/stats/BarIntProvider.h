#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/core/store/Key.h"

namespace sa {
class Bar;
}

namespace game {

// Fills its bar to the value of one integer key out of another, every frame.
class BarIntProvider : public sa::Component {
  public:
    Key<std::int32_t> value;
    Key<std::int32_t> max;  // read with default 1: a maximum never stored must not leave the bar undefined
    sa::Handle<sa::Bar> bar;  // its own bar when not set

  protected:
    void Update(float dt) override;
};

}  // namespace game
