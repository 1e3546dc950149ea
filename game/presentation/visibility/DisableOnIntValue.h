#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

// Keeps `obj` shown exactly while the stored integer under `key` (0 when absent) differs from `value`.
class DisableOnIntValue : public sa::Component {
  public:
    std::string key;
    std::int32_t value = 0;
    sa::Handle<sa::GameObject> obj;

  protected:
    void Update(float dt) override;
};

}  // namespace game
