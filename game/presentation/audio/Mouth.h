#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/util/Vec3.h"

namespace game {

// The speaking character's mouth: while speaking it steps through `horizontalScales` every `delay`
// seconds, easing its scale toward each; muted, it eases shut. One in the scene.
class Mouth : public sa::Component {
  public:
    static constexpr sa::Vec3 kClosedScale{1.f, 0.075f, 1.f};

    float delay = 0.3f;
    float speed = 8.f;
    bool mute = false;
    std::vector<sa::Vec3> horizontalScales{{1.f, 0.4f, 1.f}, {1.f, 1.f, 1.f}};
    float count = 0.f;
    int index = 0;

    // The current world's mouth (the last one created that is still alive), or null.
    static Mouth* GetMouth();

    void Play() { mute = false; }
    void Mute();

  protected:
    void Start() override { Mute(); }
    void Update(float dt) override;

  private:
    void MoveToward(const sa::Vec3& target, float dt);
};

}  // namespace game
