#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

// Keeps `obj` shown exactly while `target` is hidden.
class DisableObjectIfEnabled : public sa::Component {
  public:
    sa::Handle<sa::GameObject> obj;
    sa::Handle<sa::GameObject> target;

  protected:
    void Update(float dt) override;
};

}  // namespace game
