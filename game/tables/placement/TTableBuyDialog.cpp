/*
 * Holds the table shop's state for one slot at a time. Awake publishes the object through the
 * static reference that TSlot::OnTap uses; Show stores the tapped slot, filters the entries and
 * opens the panel. TTableBuyButton reads that slot until Hide clears it.
 */
#include "game/tables/placement/TTableBuyDialog.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "game/presentation/camera/CameraFocus.h"
#include "game/tables/placement/TSlot.h"
#include "game/tables/placement/TTableBuyButton.h"

namespace game {

void TTableBuyDialog::Awake() {
    reference = sa::Handle<TTableBuyDialog>(this);
}

void TTableBuyDialog::Show(TSlot& target) {
    slot = sa::Handle<TSlot>(&target);
    // The floor is the name of the slot's root object, so it must match the strings in each
    // entry's departments exactly.
    const std::string& floor = target.gameObject().root()->name();
    for (const auto& handle : entries)
        if (TTableBuyButton* entry = handle.get()) entry->gameObject().SetActive(entry->OfferedIn(floor));
    if (sa::GameObject* panel = dialogObject.get()) panel->SetActive(true);
    if (sa::Animator* a = animator.get()) a->SetTrigger("Open");
    if (CameraFocus* focus = CameraFocus::GetCameraFocus()) focus->Focus(&target.gameObject());
}

void TTableBuyDialog::Hide() {
    // With no slot held, a click on a shop entry ends before any payment.
    slot = nullptr;
    if (sa::GameObject* panel = dialogObject.get()) panel->SetActive(false);
    if (CameraFocus* focus = CameraFocus::GetCameraFocus()) focus->Stop();
}

void TTableBuyDialog::ShowItemBoughtDialog(const std::string& icon) {
    if (sa::Image* image = newItemBoughtIcon.get(); image && !icon.empty()) image->SetSprite(icon);
    if (sa::GameObject* panel = newItemBoughtDialog.get()) panel->SetActive(true);
}

}  // namespace game
