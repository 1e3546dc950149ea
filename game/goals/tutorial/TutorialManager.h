#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/util/Vec3.h"

namespace sa {
class GameObject;
}

namespace game {

// The tutorial pointer: a hand on the screen layer that sits on what the player must tap next and
// follows it while it moves (a world object under a moving camera, a panel sliding in).
class TutorialManager : public sa::Component {
  public:
    sa::Handle<sa::GameObject> tutorialFocus;  // the pointer; its pivot is the fingertip
    sa::Handle<sa::GameObject> target;
    bool world = false;  // the target is a world object, not a screen element

    static TutorialManager* GetTutorialManager();

    void FocusOnWorld(sa::GameObject* worldTarget);
    void FocusOnScreen(sa::GameObject* screenTarget);
    void Hide();
    bool Showing() const;
    // Screen pixel of the fingertip; where a reward given at the pointer starts.
    sa::Vec3 PointerPosition() const;

  protected:
    void Update(float dt) override;

  private:
    void Show(sa::GameObject* newTarget, bool onWorld);
    void Follow();

    static inline sa::Handle<TutorialManager> reference_;
    float time_ = 0.f;
};

}  // namespace game
