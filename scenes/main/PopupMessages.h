#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/core/economy/IEconomyMessages.h"

namespace scenes {

// The economy's messages on the pop-ups canvas: the warning panel, the success line and the level-up
// panel (with its show, when the panel carries one).
class PopupMessages final : public game::IEconomyMessages {
  public:
    PopupMessages(sa::GameObject* warn, sa::GameObject* success, sa::GameObject* levelUp)
        : warn_(warn), success_(success), levelUp_(levelUp) {}

    void ShowWarning(const std::string& labelText) override;
    void ShowSuccess(const std::string& text) override;
    void ShowLevelUp(int level) override;

    // While this object shows (the begin screen), a level gained waits: the game runs under the begin
    // screen after a restart, and the panel would cover the screen's choices in the language not yet
    // chosen. Called every frame to show what waited once the object is gone.
    void HoldLevelUpWhile(sa::GameObject* cover) { cover_ = sa::Handle<sa::GameObject>(cover); }
    void ShowHeld();

    // Shows a pop-up made by the pop-ups part: active, on top, "Open" fired.
    static void Open(sa::GameObject* popup);

  private:
    bool Held() const;

    sa::Handle<sa::GameObject> warn_, success_, levelUp_, cover_;
    int heldLevel_ = 0;  // the highest level gained while held; 0 when none waits
};

}  // namespace scenes
