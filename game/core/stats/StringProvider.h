#pragma once
#include <string>

#include "game/core/stats/ValueDisplay.h"

namespace game {

// Shows a string key every frame, from the plain store or (isObscured) the protected one.
class StringProvider : public ValueDisplay {
  public:
    std::string id = "key_level";
    std::string defaultValue = "NONE";
    bool isObscured = false;

  protected:
    void Update(float dt) override;
};

}  // namespace game
