#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

// The loading scene's loader: after a short pause, loads the main scene in the background and lets
// the engine switch to it once the load has come as far as it goes without activation.
class AsyncLoadScene : public sa::Component {
  public:
    static constexpr const char* kMainScene = "SampleScene";
    static constexpr float kDelay = 3.f;
    static constexpr float kReadyProgress = 0.9f;

  protected:
    void Start() override;

  private:
    sa::Routine Load();
};

}  // namespace game
