#pragma once
#include "game/core/store/IUnlockListener.h"

namespace game {

// The conditional-visibility components' side of an unlock: every DisableIfUnlocked waiting for the
// id goes at once. The scene binds one.
class UnlockedObjects final : public IUnlockListener {
  public:
    void OnItemUnlocked(const std::string& id) override;
};

}  // namespace game
