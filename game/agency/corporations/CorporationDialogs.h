#pragma once
#include "game/agency/departments/ICorporationDialog.h"

namespace game {

// The corporations' side of leaving for the map: the open building dialog closes.
class CorporationDialogs final : public ICorporationDialog {
  public:
    void HideCurrent() override;
};

}  // namespace game
