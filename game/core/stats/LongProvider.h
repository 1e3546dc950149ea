#pragma once
#include <string>

#include "game/core/stats/ValueDisplay.h"
#include "game/core/store/Key.h"

namespace game {

// Shows a long key, refreshed every `timer` seconds.
class LongProvider : public ValueDisplay {
  public:
    Key<std::int64_t> key;
    float timer = 2.f;
    float counter = 0.f;

  protected:
    void Start() override;
    void Update(float dt) override;

  private:
    void Refresh();
};

}  // namespace game
