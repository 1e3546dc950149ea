/*
 * Brings the player from a department interior back to the map. LeaveDepartment() finds the
 * scene's instance and calls Leave(), which refuses with a warning if the map is already active.
 * Otherwise one swap closes the dialogs, releases the camera, hides the interiors and shows the
 * map, under the fade when that is active.
 */
#include "game/agency/departments/DepartmentNavigation.h"

#include "engine/core/World.h"
#include "game/agency/departments/AgencyCamera.h"
#include "game/agency/departments/ICorporationDialog.h"
#include "game/core/startup/BlackScreenTransition.h"
#include "game/core/store/Player.h"
#include "game/presentation/dialog/DialogEnableHelper.h"

namespace game {

DepartmentNavigation* DepartmentNavigation::Find() {
    sa::World* world = sa::World::Current();
    return world ? world->FindObjectOfType<DepartmentNavigation>(true) : nullptr;
}

void DepartmentNavigation::LeaveDepartment() {
    if (DepartmentNavigation* n = Find()) n->Leave();
}

void DepartmentNavigation::Leave() {
    sa::GameObject* map = externalScene.get();
    // The map's own active flag serves as the record of where the player is; no separate state is
    // kept.
    if (map && map->activeSelf()) {
        if (auto* corporations = world().services().Get<ICorporationDialog>()) corporations->HideCurrent();
        Player::Warn("You are already in the externs area");
        return;
    }
    sa::Handle<DepartmentNavigation> self(this);
    auto swap = [self] {
        DepartmentNavigation* n = self.get();
        if (!n) return;
        // A panel of the floor (a table's upgrades) would stay over the map, holding the camera.
        DialogEnableHelper::DisableAllDialogs();
        AgencyCamera::Stop();
        // Hides each listed interior, not just the one being left, so nothing has to remember
        // which department was open.
        for (const auto& interior : n->departmentScenes)
            if (sa::GameObject* o = interior.get()) o->SetActive(false);
        if (sa::GameObject* m = n->externalScene.get()) m->SetActive(true);
    };
    BlackScreenTransition* fade = BlackScreenTransition::Get();
    // Without an active fade the swap is called directly; otherwise the player would stay in the
    // interior.
    if (fade && fade->isActiveAndEnabled())
        fade->StartTransition(swap);
    else
        swap();
}

}  // namespace game
