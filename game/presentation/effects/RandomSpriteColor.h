#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/util/Color.h"

namespace game {

// Every `delay` seconds its sprite takes a colour drawn from `colors`, fully opaque.
class RandomSpriteColor : public sa::Component {
  public:
    std::vector<sa::Color> colors;
    float delay = 2.f;
    bool setOnStart = true;  // the first colour at once rather than after the first delay
    float count = 0.f;

  protected:
    void Start() override;
    void Update(float dt) override;

  private:
    void Pick();
};

}  // namespace game
