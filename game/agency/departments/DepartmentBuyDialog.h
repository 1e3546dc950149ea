#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace sa {
class GameObject;
}

namespace game {

// The dialog that offers departments for a free plot; on the dialog's own object, which it shows.
class DepartmentBuyDialog : public sa::Component {
  public:
    sa::Handle<sa::GameObject> selectedSlot;  // the plot the dialog was opened for

    // The scene's dialog, hidden or not.
    static DepartmentBuyDialog* Find();

    void Show(sa::GameObject& slot);

  protected:
    void OnDisable() override;
};

}  // namespace game
