#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace sa {
class Bar;
}

namespace game {

// Fills its bar to the value of one integer key out of another, every frame.
class BarIntProvider : public sa::Component {
  public:
    std::string id = "key_level";
    std::string maxId = "key_max";
    sa::Handle<sa::Bar> bar;  // its own bar when not set

  protected:
    void Update(float dt) override;
};

}  // namespace game
