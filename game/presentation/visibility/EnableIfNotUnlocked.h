#pragma once
#include "game/presentation/visibility/RevealOnFlag.h"

namespace game {

// Shows `obj` while the flag `key` is locked, then removes itself.
class EnableIfNotUnlocked : public RevealOnFlag {
  public:
    EnableIfNotUnlocked() : RevealOnFlag(false) {}
};

}  // namespace game
