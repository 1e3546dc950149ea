#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/util/Vec3.h"

namespace sa {
class Collider2D;
class SpriteRenderer;
}  // namespace sa

namespace game {

// A world detail that follows the detail view switch: while details are hidden it switches off
// what its flags name (its collider, its sprite, its children), at once or after shrinking away.
class ActionOnDetailSwitch : public sa::Component {
  public:
    bool disableBoxCollider = false;
    bool disableSpriteRenderer = false;
    bool disableChildren = false;
    bool shrinkChildrenAnimation = false;
    bool shrinkAnimation = false;
    sa::Handle<sa::Collider2D> boxCollider;         // taken from the object when first started
    sa::Handle<sa::SpriteRenderer> spriteRenderer;  // likewise
    sa::Vec3 defaultScale{1.f, 1.f, 1.f};
    std::vector<sa::Handle<sa::GameObject>> children;  // the direct children when first started

    void Enable();
    // Switches off what the flags name, after the object's shrink animation when `shrink`.
    void Disable(bool shrink);
    // Shows or hides the captured children; hiding with `shrink` shrinks each one away first.
    void EnableChildren(bool b, bool shrink);

  protected:
    void Start() override;
    void Update(float dt) override;

  private:
    void SwitchOff();
    void SetParts(bool on);
    std::vector<sa::Vec3> childScales_;
};

}  // namespace game
