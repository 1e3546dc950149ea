#pragma once
#include "game/tables/framework/ISingleTableDialog.h"

namespace game {

// Bound before the scene's panels exist: each tap finds the scene's single-table upgrade dialog.
class UpgradeDialogLink : public ISingleTableDialog {
  public:
    void Open(Table& table) override;
};

}  // namespace game
