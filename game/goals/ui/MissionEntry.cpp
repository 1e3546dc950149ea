#include "game/goals/ui/MissionEntry.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "game/core/translation/Translation.h"
#include "game/goals/missions/Mission.h"

namespace game {

void MissionEntry::Show(const Mission& mission, bool completed) {
    if (sa::Label* l = title.get()) l->SetText(Translation::Translate(mission.title));
    if (sa::Label* l = description.get()) l->SetText(Translation::Translate(mission.description));
    // Plain decimals: a reward is an exact promise, not an order of magnitude.
    if (sa::Label* l = money.get()) l->SetText(std::to_string(mission.moneyReward));
    if (sa::Label* l = xp.get()) l->SetText(std::to_string(mission.xpReward));
    if (sa::GameObject* o = done.get()) o->SetActive(completed);
}

}  // namespace game
