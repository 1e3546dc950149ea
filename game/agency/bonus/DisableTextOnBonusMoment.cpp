/*
 * Looks up the moment and the label once at the start, then sets the label's state every frame;
 * with no moment found, the label simply stays enabled.
 */
#include "game/agency/bonus/DisableTextOnBonusMoment.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "game/agency/bonus/BonusMoment.h"

namespace game {

void DisableTextOnBonusMoment::Start() {
    bonusMoment = sa::Handle<BonusMoment>(BonusMoment::GetBonusMoment());
    text = sa::Handle<sa::Label>(gameObject().GetComponent<sa::Label>());
}

void DisableTextOnBonusMoment::Update(float) {
    const BonusMoment* moment = bonusMoment.get();
    if (sa::Label* label = text.get()) label->SetEnabled(!(moment && moment->playing()));
}

}  // namespace game
