#pragma once
#include "engine/core/Component.h"

namespace game {

// Shown, it waits, fades its graphic (or its canvas group) out and (disableAfter) hides its object.
class FadeOutAfter : public sa::Component {
  public:
    float interval = 0.f;      // seconds before the fade
    float fadeDuration = 0.f;  // seconds
    bool disableAfter = true;

    static constexpr float kFadedAlpha = 0.01f;

  protected:
    void Awake() override;
    void OnEnable() override;

  private:
    sa::Routine Run();
    float Alpha() const;
    void SetAlpha(float a);

    float restAlpha_ = 1.f;
};

}  // namespace game
