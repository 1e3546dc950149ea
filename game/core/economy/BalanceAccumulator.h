#pragma once
#include <cstdint>

#include "engine/core/Component.h"

namespace game {

// Sums gains in memory and commits them at most once every `dataSavingTimer` seconds, so a balance that
// changes many times a second costs one store write a second. The clock runs only while something is
// waiting, so a first gain after a quiet spell lands one period later. The sum is 64-bit and saturates.
class BalanceAccumulator : public sa::Component {
  public:
    std::int64_t accumulated = 0;
    float dataSavingTimer = 1.f;
    float saveTimer = 0.f;

    void Add(std::int64_t amount);

  protected:
    void Update(float dt) override;
    virtual void Commit(std::int64_t amount) = 0;
};

}  // namespace game
