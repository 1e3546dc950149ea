#pragma once
#include "game/core/economy/BalanceAccumulator.h"

namespace game {

// The experience accumulator of the main scene; a commit may level up.
class XPMiddleware : public BalanceAccumulator {
  public:
    static XPMiddleware* GetXPMiddleware();

  protected:
    void Commit(std::int64_t amount) override;
};

}  // namespace game
