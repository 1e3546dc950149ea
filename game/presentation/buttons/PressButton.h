#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/util/Vec3.h"

namespace sa {
class GameObject;
class Image;
}  // namespace sa

namespace game {

// The game's own screen button: its label sinks while held, it runs onClick on release (wherever the
// finger lifts, as long as the press began on it) and clicks. A global registry lets a tutorial lock
// every button but a chosen few; the same operations lock the toolkit's plain buttons.
class PressButton : public sa::Component, public sa::IPointerDownHandler, public sa::IPointerUpHandler {
  public:
    static constexpr const char* kSound = "sound_button";
    static constexpr float kDisabledAlpha = 100.f / 255.f;

    std::string press;          // sprite shown while held; empty keeps the normal one
    std::string defaultSprite;  // captured on start
    bool down = false;
    sa::Action<> onClick;
    bool enabled = true;  // reacts to touches
    bool forceEnabled = false;
    bool useSound = true;
    float pressedChildY = -0.3f;  // local y of every child while held
    std::map<sa::GameObject*, sa::Vec3> defaultPositions;
    sa::Handle<sa::Image> img;

    static inline sa::Handle<PressButton> lastButton;
    static inline sa::Handle<PressButton> lastButtonBeforeInvoke;

    // Every press button that has started and still exists, in the order they started.
    static std::vector<PressButton*> Buttons();
    // The plain buttons the lock turned off and that still exist.
    static std::vector<sa::Button*> DisabledKitButtons();

    // Neither lock holds a button whose object carries LockExempt (a pop-up's Close).
    static void DisableAllExcept(const std::vector<PressButton*>& except);
    static void EnableAll();
    static void DisableAllKitButtonsExcept(const std::vector<sa::Button*>& except);
    static void EnableAllKitButtons();
    static void EnableAllKitButtonsUsingManualCache(bool nonCacheButtons);

    void ScriptEnabled(bool on) { SetEnabled(on); }
    // Held by a tutorial lock: the button ignores touches whatever its own rules set `enabled` to,
    // until EnableAll (or forceEnabled) frees it.
    bool locked() const { return locked_; }
    // Reacts to touches now: enabled by its own rule and not held by a lock.
    bool usable() const { return enabled && !locked_; }

    void OnPointerDown(const sa::PointerEvent& e) override;
    void OnPointerUp(const sa::PointerEvent& e) override;

  protected:
    void Start() override;
    void Update(float dt) override;
    void FixedUpdate(float dt) override;
    void OnDestroy() override;

  private:
    void SetChildY(bool pressed);

    bool locked_ = false;

    static inline std::vector<sa::Handle<PressButton>> buttons_;
    static inline std::vector<sa::Handle<sa::Button>> disableButtonsCache_;
};

}  // namespace game
