#pragma once
// Binds the missions to a test world, as the main scene does, so goals reached below them complete.
#include <memory>

#include "engine/core/World.h"
#include "game/core/signals/IMissionSignal.h"
#include "game/goals/missions/MissionGoalSignal.h"

namespace test_support {

inline void BindMissions(sa::World& world) {
    world.services().Bind<game::IMissionSignal>(std::make_shared<game::MissionGoalSignal>());
}

}  // namespace test_support
