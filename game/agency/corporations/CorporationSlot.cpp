/*
 * Gives each corporation plot a text id built from its object's name, finds plots by that id, and
 * hands a selected plot to the town dialog.
 */
#include "game/agency/corporations/CorporationSlot.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/agency/corporations/CorporationTownDialog.h"

namespace game {

void CorporationSlot::Start() {
    SlotId();
}

const std::string& CorporationSlot::SlotId() {
    // An empty slotID means not built yet; once built, the id no longer follows a rename of the
    // object.
    if (slotID.empty()) slotID = std::string(kPrefix) + gameObject().name();
    return slotID;
}

void CorporationSlot::Select() {
    if (CorporationTownDialog* dialog = CorporationTownDialog::reference.get()) dialog->Show(this);
}

CorporationSlot* CorporationSlot::GetSlotByName(std::string_view id) {
    sa::World* world = sa::World::Current();
    if (!world) return nullptr;
    // Comparing through SlotId() also fills in the id of a plot whose Start() has not run yet.
    for (CorporationSlot* slot : world->FindObjectsOfType<CorporationSlot>(false))
        if (!slot->gameObject().destroyed() && slot->SlotId() == id) return slot;
    return nullptr;
}

}  // namespace game
