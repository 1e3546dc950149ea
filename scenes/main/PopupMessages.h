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

    // Shows a pop-up made by the pop-ups part: active, on top, "Open" fired.
    static void Open(sa::GameObject* popup);

  private:
    sa::Handle<sa::GameObject> warn_, success_, levelUp_;
};

}  // namespace scenes
