/*
 * Opens the offers panel for a chosen plot, moves the camera there, and places corporation
 * buildings under the town object. Awake() publishes the instance in the static reference, through
 * which CorporationSlot::Select() reaches Show(). Show() clears firstTime, and OnHidden() reads
 * that flag to decide whether to let the camera go. MakeBuilding() depends on Town() for the
 * parent of each new building.
 */
#include "game/agency/corporations/CorporationTownDialog.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/ui/Animator.h"
#include "game/agency/corporations/CheckCommissions.h"
#include "game/agency/corporations/CorporationBuilding.h"
#include "game/agency/corporations/CorporationSlot.h"
#include "game/agency/departments/AgencyCamera.h"
#include "game/core/store/Player.h"
#include "game/presentation/tags/MultiTag.h"
#include "game/presentation/tags/MultiTagManualCacher.h"

namespace game {

void CorporationTownDialog::Awake() {
    reference = sa::Handle<CorporationTownDialog>(this);
}

void CorporationTownDialog::Start() {
    // Owned corporations rise again at every start.
    if (CheckCommissions* table = CheckCommissions::GetCheckCommissions())
        for (const Corporation& c : table->corporations)
            if (Player::IsUnlocked(c.id)) MakeBuilding(c.id);
}

void CorporationTownDialog::Show(CorporationSlot* slot) {
    if (!slot) return;
    corporationSlot = sa::Handle<CorporationSlot>(slot);
    // The panel hides once at load without having shown; from the first showing on, a hide lets the
    // camera go.
    firstTime = false;
    if (sa::GameObject* panel = dialog.get()) {
        panel->SetActive(true);
        if (auto* a = panel->GetComponent<sa::Animator>()) a->SetTrigger("Open");
    }
    AgencyCamera::Focus(slot->gameObject());
}

void CorporationTownDialog::Hide() {
    sa::Log::Info("Hide");
    // The camera is not released here, because OnHidden() does that for each way the panel can go
    // out of view.
    if (sa::GameObject* panel = dialog.get()) panel->SetActive(false);
}

void CorporationTownDialog::OnHidden() {
    if (firstTime) return;
    sa::Log::Info("Disable");
    AgencyCamera::Stop();
}

sa::GameObject* CorporationTownDialog::Town() {
    // The tag cache is asked first; the scan of the world below is the fallback when there is no
    // cache or it does not know the town.
    if (MultiTagManualCacher* cache = MultiTagManualCacher::GetMultiTagManualCacher())
        if (MultiTag* tag = cache->FindByTag(kTownTag)) return &tag->gameObject();
    sa::World* world = sa::World::Current();
    if (!world) return nullptr;
    for (MultiTag* tag : world->FindObjectsOfType<MultiTag>(true))
        if (!tag->gameObject().destroyed() && tag->ContainsTag(kTownTag)) return &tag->gameObject();
    return nullptr;
}

sa::GameObject* CorporationTownDialog::MakeBuilding(const std::string& id) {
    sa::World* world = sa::World::Current();
    sa::GameObject* town = Town();
    // Checked before anything is instantiated, so a missing town never leaves a building without
    // its parent.
    if (!world || !town) {
        sa::Log::Warning("<color=red>Fail</color> no town for the building of " + id);
        return nullptr;
    }
    sa::GameObject* o = sa::Templates::Default().Instantiate(*world, kBuildingTemplate, town);
    if (!o) return nullptr;
    if (auto* building = o->GetComponent<CorporationBuilding>()) building->id = id;
    // The std::string in the middle is what makes this a concatenation, as kBuildingTemplate is a
    // plain char pointer. The id "bank" gives "CorpBuilding_bank".
    o->SetName(kBuildingTemplate + std::string("_") + id);
    return o;
}

}  // namespace game
