/*
 * A BubbleTouch whose award is an amount of money, 1 unless set otherwise.
 */
#pragma once
#include <cstdint>

#include "game/presentation/effects/BubbleTouch.h"

namespace game {

// Money bubble.
class MoneyTouch : public BubbleTouch {
  public:
    std::int32_t money = 1;

  protected:
    void Award(sa::Vec3 p) override;
};

}  // namespace game
