/*
 * Passes a tap to the service and keeps the outline in step with the service's selection, checked
 * each frame.
 */
#include "game/agency/services/ASInternetServiceSatellite.h"

#include "game/agency/services/ASInternetService.h"

namespace game {

void ASInternetServiceSatellite::OnTap() {
    if (ASInternetService* s = service.get()) s->Select(this);
}

void ASInternetServiceSatellite::Update(float /*dt*/) {
    ASInternetService* s = service.get();
    sa::GameObject* o = outline.get();
    if (!s || !o) return;
    const ASInternetServiceSatellite* selected = s->selectedForUpgrade.get();
    // With nothing selected, the outline stays as it is.
    if (!selected) return;
    const bool show = selected->entity.id == entity.id;
    if (o->activeSelf() != show) o->SetActive(show);
}

}  // namespace game
