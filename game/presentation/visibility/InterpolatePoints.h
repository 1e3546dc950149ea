#pragma once
#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/util/Vec3.h"

namespace game {

// Glides its object to `pointB` over and over, starting again from where it first started.
class InterpolatePoints : public sa::Component {
  public:
    sa::Handle<sa::GameObject> pointB;
    float speed = 8.f;
    bool resetOnFinish = true;
    bool useLerp = false;    // ease in by a fraction of the remaining way instead of a fixed speed
    bool screenFix = false;  // add the screen diagonal / screenFixConstant to the speed
    float screenFixConstant = 3.f;
    sa::Action<> eventOnFinish;
    bool useCustomBeginPos = false;
    sa::Vec3 customBeginPos{};  // local position to restart from
    sa::Vec3 defaultPos{};      // the position when first started
    // Decoration only: holds still where it is while the player asks for calm motion.
    bool stillWhenCalm = false;

    static constexpr float kArrivalDistance = 0.2f;

  protected:
    void Start() override;
    void Update(float dt) override;
};

}  // namespace game
