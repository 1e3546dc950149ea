#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/util/Color.h"

namespace game {

// Tints its object's sprite with `color` while `target` is shown, its own colour otherwise.
class SetColorIfEnabled : public sa::Component {
  public:
    sa::Handle<sa::GameObject> target;
    sa::Color color = sa::Color::White();

  protected:
    void Start() override;
    void Update(float dt) override;

  private:
    sa::Color original_ = sa::Color::White();
};

}  // namespace game
