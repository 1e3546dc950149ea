/*
 * Opens the buy dialog when a free plot is tapped, and defines the flag that marks a plot as
 * taken.
 */
#include "game/agency/departments/DepartmentSlot.h"

#include "engine/core/GameObject.h"
#include "game/agency/departments/DepartmentBuyDialog.h"
#include "game/core/store/Player.h"
#include "game/presentation/buttons/WorldButton.h"

namespace game {

// The object's name is the plot's whole identity here: a plot named "A" uses "DepSlotA", two plots
// with the same name would be taken together, and renaming one loses its record.
std::string DepartmentSlot::TakenFlag(const sa::GameObject& plot) {
    return kTakenPrefix + plot.name();
}

bool DepartmentSlot::IsTaken(const sa::GameObject& plot) {
    return Player::IsUnlocked(TakenFlag(plot));
}

void DepartmentSlot::OnWorldClick() {
    if (!WorldButton::TapAllowed(gameObject())) return;  // held by a conversation's lock, or a drag's end
    if (IsTaken(gameObject())) return;
    if (DepartmentBuyDialog* dialog = DepartmentBuyDialog::Find()) dialog->Show(gameObject());
}

}  // namespace game
