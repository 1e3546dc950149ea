#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/world2d/IWorldClickHandler.h"

namespace sa {
class GameObject;
class Sprite;
}

namespace game {

// A tappable object in the world (a building, a table): it has a 2D collider and a sprite, and the
// scene's tap surface (WorldButtonInput) reports taps on it. Like the screen buttons it can be locked
// by a tutorial.
class WorldButton : public sa::Component, public sa::IWorldClickHandler {
  public:
    static constexpr float kPressedSeconds = 0.2f;

    sa::Action<> onClick;
    bool supressOnCameraDragging = true;
    std::string onPressedSprite;  // shown for a moment after a tap; empty for none
    std::shared_ptr<sa::Sprite> defaultSprite;
    bool interactable = true;
    float count = 0.f;
    bool resetSprite = false;

    // Every world button that has started and still exists, in the order they started.
    static std::vector<WorldButton*> Buttons();
    static void DisableAllExcept(const std::vector<WorldButton*>& worldButtons);
    static void EnableAll();
    // For world objects that take their taps themselves: a tap counts only where the object's world
    // button would take it (not locked, not the end of a camera drag). Objects without one always
    // take it.
    static bool TapAllowed(const sa::GameObject& object);

    void OnWorldClick() override;

  protected:
    void Start() override;
    void Update(float dt) override;
    void OnDestroy() override;

  private:
    static inline std::vector<sa::Handle<WorldButton>> buttons_;
};

}  // namespace game
