/*
 * Opens the buy dialog for a plot, keeps that plot in selectedSlot for the offers to read, and
 * holds the camera on it until the dialog is disabled.
 */
#include "game/agency/departments/DepartmentBuyDialog.h"

#include "engine/core/World.h"
#include "game/agency/departments/AgencyCamera.h"

namespace game {

DepartmentBuyDialog* DepartmentBuyDialog::Find() {
    sa::World* world = sa::World::Current();
    // Hidden objects are searched too, because a closed dialog is inactive.
    return world ? world->FindObjectOfType<DepartmentBuyDialog>(true) : nullptr;
}

void DepartmentBuyDialog::Show(sa::GameObject& slot) {
    gameObject().SetActive(true);
    gameObject().SetAsLastSibling();
    selectedSlot = slot.handle();
    AgencyCamera::Focus(slot);
}

void DepartmentBuyDialog::OnDisable() {
    AgencyCamera::Stop();
}

}  // namespace game
