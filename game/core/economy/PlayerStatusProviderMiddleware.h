#pragma once
#include <cstdint>

#include "engine/core/Component.h"

namespace game {

// Keeps a copy of the stored level for displays and price buttons that read it every frame.
class PlayerStatusProviderMiddleware : public sa::Component {
  public:
    static PlayerStatusProviderMiddleware* GetPlayerStatusProviderMiddleware();

    std::int32_t level = 1;

  protected:
    void Awake() override { Refresh(); }
    void Start() override { Refresh(); }
    void Update(float) override { Refresh(); }

  private:
    void Refresh();
};

}  // namespace game
