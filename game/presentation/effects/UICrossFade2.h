#pragma once
#include "engine/core/Component.h"

namespace sa {
class Graphic;
}

namespace game {

// Fades its label (else raw image, else image) from `fromAlpha` to `toAlpha` whenever shown.
class UICrossFade2 : public sa::Component {
  public:
    float fromAlpha = 0.01f;
    float toAlpha = 1.f;
    float seconds = 1.f;

    void Fade();
    void Play() { Fade(); }

  protected:
    void OnEnable() override { Fade(); }
    void Update(float dt) override;

  private:
    sa::Graphic* Target() const;

    bool fading_ = false;
    float t_ = 0.f;
};

}  // namespace game
