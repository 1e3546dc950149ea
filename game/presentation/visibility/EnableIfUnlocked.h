#pragma once
#include "game/presentation/visibility/RevealOnFlag.h"

namespace game {

// Shows `obj` once the flag `key` is unlocked, then removes itself.
class EnableIfUnlocked : public RevealOnFlag {
  public:
    EnableIfUnlocked() : RevealOnFlag(true) {}
};

}  // namespace game
