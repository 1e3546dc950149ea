/*
 * Forwards reached goals to the current world's mission service. It remembers nothing, so a goal
 * signalled repeatedly is forwarded or logged each time.
 */
#include "game/core/signals/MissionSignal.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/core/signals/IMissionSignal.h"

namespace game {

void MissionSignal::TryAndUnlockOne(std::string_view id) {
    if (auto* missions = sa::World::CurrentService<IMissionSignal>()) {
        missions->TryAndUnlockOne(id);
        return;
    }
    sa::Log::Info("goal \"" + std::string(id) + "\" reached: " + sa::World::CurrentServiceReason<IMissionSignal>());
}

}  // namespace game
