#pragma once
#include "game/core/stats/ValueDisplay.h"

namespace game {

// Groups the numbers of its own label's text: every frame with `update`, else once at start.
class NumberFormatProvider : public ValueDisplay {
  public:
    bool update = true;

  protected:
    void Start() override;
    void Update(float dt) override;

  private:
    void Reformat();
};

}  // namespace game
