#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/world2d/IWorldClickHandler.h"

namespace game {

// A free building plot on the map. A tap opens the buy dialog for it; the plot is taken (and hidden)
// once a department was bought for it, under the flag "DepSlot" + the plot's name.
class DepartmentSlot : public sa::Component, public sa::IWorldClickHandler {
  public:
    static constexpr const char* kTakenPrefix = "DepSlot";

    static std::string TakenFlag(const sa::GameObject& plot);
    static bool IsTaken(const sa::GameObject& plot);

    void OnWorldClick() override;
};

}  // namespace game
