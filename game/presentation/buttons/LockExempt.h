#pragma once
#include "engine/core/Component.h"

namespace game {

// Marks a pop-up's Close: a conversation's button lock never holds it, so a pop-up raised while a
// tutorial waits for another button (a level-up, a new department) can always be dismissed and never
// hides the step the player must take.
class LockExempt : public sa::Component {};

}  // namespace game
