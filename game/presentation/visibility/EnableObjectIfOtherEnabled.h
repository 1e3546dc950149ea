#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

// Keeps `obj` shown (or, with `makeButtonInteractable`, its button interactable) exactly while
// `target` is shown.
class EnableObjectIfOtherEnabled : public sa::Component {
  public:
    sa::Handle<sa::GameObject> obj;
    sa::Handle<sa::GameObject> target;
    bool makeButtonInteractable = false;

  protected:
    void Update(float dt) override;
};

}  // namespace game
