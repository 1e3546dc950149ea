/*
 * Keeps panels exclusive by searching the current world for helpers and deactivating the objects
 * they sit on. A panel being enabled spares itself, while DisableAllDialogs spares none; helpers
 * with disableThisOnOthersEnabled off stay open either way.
 */
#include "game/presentation/dialog/DialogEnableHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace game {

// The id must match exactly, case included; without a current world the answer is false.
bool DialogEnableHelper::IsDialogEnabled(std::string_view id) {
    sa::World* world = sa::World::Current();
    if (!world) return false;
    for (const DialogEnableHelper* h : world->FindObjectsOfType<DialogEnableHelper>()) {
        if (h->id == id) return true;
    }
    return false;
}

void DialogEnableHelper::DisableAllDialogs() {
    DisableAllBut(nullptr);
}

void DialogEnableHelper::DisableOtherDialogs() {
    DisableAllBut(this);
}

void DialogEnableHelper::DisableAllBut(const DialogEnableHelper* spared) {
    sa::World* world = sa::World::Current();
    if (!world) return;
    for (DialogEnableHelper* h : world->FindObjectsOfType<DialogEnableHelper>()) {
        if (h == spared || !h->disableThisOnOthersEnabled) continue;
        // Two helpers on one panel never close it for each other.
        if (spared && &h->gameObject() == &spared->gameObject()) continue;
        h->gameObject().SetActive(false);
    }
}

void DialogEnableHelper::OnEnable() {
    if (disableOthersOnEnable) DisableOtherDialogs();
}

}  // namespace game
