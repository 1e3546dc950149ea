#pragma once
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace game {

// On each panel of the game's screens: opening one panel closes the others, so one shows at a time.
class DialogEnableHelper : public sa::Component {
  public:
    std::string id;
    bool disableOthersOnEnable = true;
    bool disableThisOnOthersEnabled = true;

    static bool IsDialogEnabled(std::string_view id);
    // Closes every open panel that gives way to others.
    static void DisableAllDialogs();
    // The same, sparing this one's panel.
    void DisableOtherDialogs();

  protected:
    void OnEnable() override;

  private:
    static void DisableAllBut(const DialogEnableHelper* spared);
};

}  // namespace game
