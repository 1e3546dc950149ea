#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

// Moves its object straight toward `target` and reports, on every frame it is close enough, that it
// has arrived (the reward effects destroy it then).
class Follow : public sa::Component {
  public:
    using Finish = std::function<void(sa::GameObject&)>;

    sa::Handle<sa::GameObject> target;
    float speed = 8.f;  // units per second
    float minFinishDistance = 0.1f;
    Finish onFinish;
    bool useOnFinish = true;
    bool immediate = false;  // jump onto the target instead of moving

    static Follow* StartAnimation(sa::GameObject& obj, sa::GameObject* target, float speed,
                                  float minFinishDistance, Finish onFinish);

  protected:
    void Update(float dt) override;
};

}  // namespace game
