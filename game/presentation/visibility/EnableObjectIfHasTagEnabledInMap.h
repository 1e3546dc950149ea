#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

// Keeps `obj` shown exactly while some object carries the tag `mTag`.
class EnableObjectIfHasTagEnabledInMap : public sa::Component {
  public:
    std::string mTag;
    sa::Handle<sa::GameObject> obj;
    // Search every tagged object ever created (hidden ones too) instead of the active ones.
    bool useAwakeMMCache = false;

  protected:
    void Update(float dt) override;
};

}  // namespace game
