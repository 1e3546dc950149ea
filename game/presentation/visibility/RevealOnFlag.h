#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

// Shows `obj` (and shakes it when asked) the first frame the flag `key` is in the wanted state, then
// removes itself.
class RevealOnFlag : public sa::Component {
  public:
    std::string key;
    sa::Handle<sa::GameObject> obj;
    bool shakeObjOnEnable = false;

  protected:
    explicit RevealOnFlag(bool whenUnlocked) : whenUnlocked_(whenUnlocked) {}
    void Update(float dt) override;

  private:
    bool whenUnlocked_;
    bool fired_ = false;
};

}  // namespace game
