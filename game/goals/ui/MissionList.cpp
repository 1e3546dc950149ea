/*
 * Rebuilds the list of missions from the mission book. Start fills it, and later a raised
 * SIGNAL_REFRESH makes the next Update fill it again. Each rebuild discards the entries carrying
 * the mission tag and instantiates new ones, so no state kept on an entry survives.
 */
#include "game/goals/ui/MissionList.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "game/core/store/Player.h"
#include "game/goals/missions/Mission.h"
#include "game/goals/missions/MissionBook.h"
#include "game/goals/missions/MissionCompletion.h"
#include "game/goals/ui/MissionEntry.h"
#include "game/presentation/tags/MultiTag.h"

namespace game {

MissionList::~MissionList() {
    // A newer list may already have taken the static pointer in Awake; only the current holder
    // clears it.
    if (staticRef == this) staticRef = nullptr;
}

void MissionList::Awake() {
    staticRef = this;
}

void MissionList::Start() {
    Refresh();
}

void MissionList::Update(float) {
    if (SIGNAL_REFRESH) Refresh();
}

void MissionList::Refresh() {
    // Cleared before the work, so a request raised during the rebuild is kept for the next Update.
    SIGNAL_REFRESH = false;
    sa::GameObject* parent = content.get() ? content.get() : &gameObject();

    // The old entries leave the layout at once and the world at the end of the frame.
    std::vector<sa::GameObject*> old;
    for (size_t i = 0; i < parent->childCount(); ++i) {
        sa::GameObject* c = parent->child(i);
        // Untagged children, such as fixed decoration, stay. Entries already marked destroyed are
        // passed over, as a second refresh in the same frame can still meet them.
        if (!c->destroyed() && MultiTag::ContainsTagOrNull(c, missionButton)) old.push_back(c);
    }
    for (sa::GameObject* c : old) {
        c->SetActive(false);
        world().Destroy(c);
    }

    for (const auto& record : MissionBook::GetMissions()) {
        const Mission mission(record);
        if (mission.id.empty()) continue;  // a listed id without its record
        sa::GameObject* entry =
            sa::Templates::Default().Instantiate(world(), mission.IsMain() ? resMain : res, parent);
        if (!entry) continue;
        entry->SetName(mission.id);
        auto* tag = entry->GetComponent<MultiTag>();
        if (!tag) tag = entry->AddComponent<MultiTag>();
        // Without this tag the next refresh would not find the entry, and the list would show it
        // twice.
        if (!tag->ContainsTag(missionButton)) tag->AddTag(missionButton);
        if (auto* view = entry->GetComponentInChildren<MissionEntry>(true)) {
            view->Show(mission, MissionBook::IsCompleted(mission));
        }
    }
}

}  // namespace game
