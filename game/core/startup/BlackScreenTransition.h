#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace sa {
class Image;
}

namespace game {

// The black fade that hides a switch (begin screen, departments, themes): fade to black, run the
// action while the screen is black, fade back.
class BlackScreenTransition : public sa::Component {
  public:
    static constexpr float kClearAlpha = 0.01f;  // practically invisible, but stays in place

    sa::Handle<sa::Image> screen;            // a full-screen black image
    std::function<void()> eventOnAnimation;  // the action of the latest transition
    float speed = 1.f;                       // seconds for each half of the fade

    // The single transition of the scene.
    static BlackScreenTransition* Get();

    void StartTransition(std::function<void()> action);

    // Transitions whose action has not run yet.
    int pending() const { return pending_; }

  protected:
    void Start() override;
    void Update(float dt) override;
    void OnDisable() override { pending_ = 0; }

  private:
    sa::Routine RunTransition(std::function<void()> action);
    void FadeTo(float target);
    void SetAlpha(float a);
    float Alpha() const;

    int pending_ = 0;
    float fadeFrom_ = kClearAlpha;
    float fadeTo_ = kClearAlpha;
    float fadeTime_ = 0.f;
    float fadeElapsed_ = 0.f;
    bool fading_ = false;
};

}  // namespace game
