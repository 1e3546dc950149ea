#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace sa {
class Label;
}

namespace game {

class BonusMoment;

// Hides its label while a bonus moment's tapping runs, and shows it otherwise.
class DisableTextOnBonusMoment : public sa::Component {
  public:
    sa::Handle<BonusMoment> bonusMoment;  // found when started
    sa::Handle<sa::Label> text;           // the label on its object

  protected:
    void Start() override;
    void Update(float dt) override;
};

}  // namespace game
