#pragma once
#include "game/core/economy/BalanceAccumulator.h"

namespace game {

// The money accumulator of the main scene.
class MoneyMiddleware : public BalanceAccumulator {
  public:
    static MoneyMiddleware* GetMoneyMiddleware();

  protected:
    void Commit(std::int64_t amount) override;
};

}  // namespace game
