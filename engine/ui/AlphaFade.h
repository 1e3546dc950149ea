#pragma once
#include <functional>

#include "engine/core/Component.h"

namespace sa {

// Fades its object's CanvasGroup alpha (or, without one, its graphics' alpha) from one value to
// another over a duration with the frame time; a duration of zero or less sets the end value at once.
class AlphaFade : public Component {
  public:
    void Fade(float from, float to, float duration, std::function<void()> onDone = {});
    bool fading() const { return fading_; }

  protected:
    void Update(float dt) override;

  private:
    void Set(float a);
    void Finish();

    float from_ = 0.f, to_ = 0.f, duration_ = 0.f, t_ = 0.f;
    bool fading_ = false;
    std::function<void()> onDone_;
};

}  // namespace sa
