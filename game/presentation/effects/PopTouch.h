/*
 * A BubbleTouch whose award is an amount of popularity, 1 unless set otherwise.
 */
#pragma once
#include <cstdint>

#include "game/presentation/effects/BubbleTouch.h"

namespace game {

// Popularity bubble.
class PopTouch : public BubbleTouch {
  public:
    std::int32_t pop = 1;

  protected:
    void Award(sa::Vec3 p) override;
};

}  // namespace game
