/*
 * A BubbleTouch whose award is an amount of experience, 1 unless set otherwise.
 */
#pragma once
#include <cstdint>

#include "game/presentation/effects/BubbleTouch.h"

namespace game {

// Experience bubble.
class XPTouch : public BubbleTouch {
  public:
    std::int32_t xp = 1;

  protected:
    void Award(sa::Vec3 p) override;
};

}  // namespace game
