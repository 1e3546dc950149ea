#include "game/tables/framework/UpgradeDialogLink.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/presentation/camera/CameraFocus.h"
#include "game/tables/framework/Table.h"
#include "game/tables/framework/UpgradeDialog.h"

namespace game {

void UpgradeDialogLink::Open(Table& table) {
    UpgradeDialog* dialog = UpgradeDialog::GetUpgradeDialog(table.world());
    if (!dialog) {
        sa::Log::Warning("No single-table upgrade dialog in the scene for table " + table.id);
        return;
    }
    // Shown first: opening the panel closes any other, and a closing dialog lets the camera go.
    dialog->Show(table);
    if (CameraFocus* focus = CameraFocus::GetCameraFocus()) focus->Focus(&table.gameObject());
}

}  // namespace game
