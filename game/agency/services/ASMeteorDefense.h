#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace sa {
class Label;
}

namespace game {

// The meteor defence: once the agency owns the service, every meteor the defence tables shoot down
// counts, and each counted defence earns a fixed sum every game day into a pot the player withdraws.
// A withdrawal starts the pay count again; the running total the defence missions read stays.
class ASMeteorDefense : public sa::Component {
  public:
    sa::Handle<sa::Label> valueForWithdraw, defenses;

    static std::int64_t GetAmountPerDay();
    // One game day's earnings into the pot.
    static void IncreaseWithdrawValue();
    void Withdraw();

  protected:
    void Start() override;
    void Update(float dt) override;
};

}  // namespace game
