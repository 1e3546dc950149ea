/*
 * Decides whether a department building stands on the map, where it stands, and how a tap leads
 * into its interior. Check() shows or hides it by the ownership flag and applies the position
 * stored by SetSavedLocation(). OnWorldClick() toggles the camera focus and, on gaining it, points
 * the shared marker and enter button at this building, whose press then calls Enter(). Enter() and
 * OpenScene() both go from map to interior through Swap(), under the fade when that is active and
 * directly otherwise.
 */
#include "game/agency/departments/DepartmentBuilding.h"

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Animator.h"
#include "game/agency/departments/AgencyCamera.h"
#include "game/agency/departments/IDepartmentConversations.h"
#include "game/core/startup/BlackScreenTransition.h"
#include "game/core/store/Player.h"
#include "game/presentation/buttons/WorldButton.h"
#include "game/presentation/buttons/PressButton.h"

namespace game {

namespace {

// Either object may be null and is then skipped; the camera focus is released in both cases.
void Swap(sa::GameObject* interior, sa::GameObject* map) {
    AgencyCamera::Stop();
    if (map) map->SetActive(false);
    if (interior) interior->SetActive(true);
}

// The transition only fades while it runs; with none (or a hidden one) the swap is made at once.
BlackScreenTransition* RunningFade() {
    BlackScreenTransition* fade = BlackScreenTransition::Get();
    return fade && fade->isActiveAndEnabled() ? fade : nullptr;
}

}  // namespace

void DepartmentBuilding::Start() {
    // Has to come before Check(), which would otherwise hide a building that is not owned yet.
    if (alwaysUnlocked) Player::UnlockItem(departmentCode);
    Check();
}

void DepartmentBuilding::Check() {
    if (!Player::IsUnlocked(departmentCode)) {
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    // With setLocation off the building keeps the position it has in the scene.
    if (setLocation) {
        const sa::Vec3 at = GetSavedLocation();
        transform().SetPosition({at.x, at.y, 0.f});
    }
}

// Closes only the marker and the button; the camera focus stays as it is.
void DepartmentBuilding::Hide() {
    if (sa::GameObject* marker = iconObj.get()) marker->SetActive(false);
    if (PressButton* b = enterButton.get())
        if (auto* a = b->gameObject().GetComponent<sa::Animator>()) a->SetTrigger("Close");
}

sa::Vec3 DepartmentBuilding::GetSavedLocation() const {
    const sa::Vec3 v = Player::Get(LocationKey());
    return {v.x, v.y, 0.f};
}

void DepartmentBuilding::SetSavedLocation(sa::Vec3 v) {
    // Flattened before both uses, so the position set now matches the one GetSavedLocation()
    // returns later.
    v.z = 0.f;
    transform().SetPosition(v);
    Player::Set(LocationKey(), v);
}

std::string DepartmentBuilding::Picture() const {
    // The themed picture needs both a sprite name of its own and the unlocked setting; otherwise
    // the normal icon is used.
    if (!iconFlatEarth.empty() && Player::IsUnlocked(kFlatEarthSetting)) return iconFlatEarth;
    return icon;
}

void DepartmentBuilding::OnWorldClick() {
    if (!WorldButton::TapAllowed(gameObject())) return;  // held by a conversation's lock, or a drag's end
    PressButton* enter = enterButton.get();
    sa::GameObject* marker = iconObj.get();
    // The result is the state after the toggle: true opens the marker and button, false falls
    // through to closing them. Without a camera focus in the scene it is false, so a tap then only
    // closes.
    if (AgencyCamera::FocusSwitch(gameObject())) {
        if (marker) {
            marker->SetActive(true);
            marker->transform().SetPosition(transform().position());
            if (auto* sprite = marker->GetComponentInChildren<sa::SpriteRenderer>())
                sprite->SetSprite(Picture());
        }
        if (enter) {
            enter->gameObject().SetActive(true);
            if (auto* a = enter->gameObject().GetComponent<sa::Animator>()) {
                a->Reset();
                a->SetTrigger("Open");
            }
            sa::Handle<DepartmentBuilding> self(this);
            // The button is shared, so the listener of the building tapped before must go first;
            // otherwise one press would enter both departments.
            enter->onClick.RemoveAllListeners();
            enter->onClick.AddListener([self] {
                if (DepartmentBuilding* b = self.get()) b->Enter();
            });
        }
        return;
    }
    if (marker) marker->SetActive(false);
    if (enter)
        if (auto* a = enter->gameObject().GetComponent<sa::Animator>()) a->SetTrigger("Close");
}

void DepartmentBuilding::Enter() {
    // The swap may run later than this call, so it holds a handle and gives up if the building is
    // gone by then.
    sa::Handle<DepartmentBuilding> self(this);
    auto swap = [self](bool welcome) {
        DepartmentBuilding* b = self.get();
        if (!b) return;
        Swap(b->scene.get(), b->externalScene.get());
        // The marker belongs to the map the player is leaving; it must not wait there on return.
        if (sa::GameObject* marker = b->iconObj.get()) marker->SetActive(false);
        // The button is shared too, so it is switched off here and switched on again by the next
        // tap that gains focus.
        if (PressButton* enter = b->enterButton.get()) enter->gameObject().SetActive(false);
        // welcome is true only when the swap runs under the fade; a direct swap does not start the
        // conversation.
        if (welcome && b->showDepartmentTutorial)
            if (auto* talks = b->world().services().Get<IDepartmentConversations>()) talks->WelcomerTimed();
    };
    if (BlackScreenTransition* fade = RunningFade())
        fade->StartTransition([swap] { swap(true); });
    else
        swap(false);
}

void DepartmentBuilding::OpenScene(sa::GameObject* interior, sa::GameObject* map) {
    // Handles let the delayed swap cope with an object that has gone in the meantime: it arrives
    // in Swap() as null and is skipped.
    sa::Handle<sa::GameObject> in(interior), out(map);
    if (BlackScreenTransition* fade = RunningFade())
        fade->StartTransition([in, out] { Swap(in.get(), out.get()); });
    else
        Swap(interior, map);
}

}  // namespace game
