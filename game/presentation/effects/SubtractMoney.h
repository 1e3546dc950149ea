#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Animator.h"

namespace game {

// The red "-cost" that floats off the money counter when a purchase is paid.
class SubtractMoney : public sa::Component {
  public:
    sa::Handle<sa::Animator> textAnimator;  // on the label's object

    static SubtractMoney* GetSubtractMoney();
    void Subtract(std::int64_t value);
};

}  // namespace game
