#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace sa {
class GameObject;
}

namespace game {

// Shows the ranking for a moment at load so that every row starts its drift timer; the timers then
// run on while the ranking is closed.
class TurnOnCorpListIntervals : public sa::Component {
  public:
    static constexpr float kShownSeconds = 0.5f;

    sa::Handle<sa::GameObject> corpDialog;

  protected:
    void Start() override;
};

}  // namespace game
