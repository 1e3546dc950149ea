#include "game/core/economy/BalanceAccumulator.h"

#include "engine/util/FloatMath.h"

namespace game {

void BalanceAccumulator::Add(std::int64_t amount) {
    accumulated = sa::FloatMath::SaturatingAdd64(accumulated, amount);
}

void BalanceAccumulator::Update(float dt) {
    if (accumulated == 0) return;
    saveTimer += dt;
    if (saveTimer < dataSavingTimer) return;
    // Clear first: the commit may add more (a level-up passes its extra experience back in).
    const std::int64_t amount = accumulated;
    accumulated = 0;
    saveTimer = 0.f;
    Commit(amount);
}

}  // namespace game
