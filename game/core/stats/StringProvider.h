#pragma once
#include <string>

#include "game/core/stats/ValueDisplay.h"
#include "game/core/store/Key.h"

namespace game {

// Shows a string key every frame, from the plain store or (isObscured) the protected one.
class StringProvider : public ValueDisplay {
  public:
    Key<std::string> key;
    bool isObscured = false;

  protected:
    void Update(float dt) override;
};

}  // namespace game
