/*
 * Fills the stone layer at start. Generate can also be called from outside, and each call adds to
 * the stones already there.
 */
#include "game/rockets/minigames/PEProcedural.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/util/Random.h"

namespace game {

void PEProcedural::Start() {
    Generate();
}

void PEProcedural::Generate() {
    sa::GameObject* layer = stoneLayer.get();
    if (!layer) return;
    for (int round = 0; round < kRounds; ++round) {
        for (const std::string& kind : stonesTypes) {
            sa::GameObject* stone = sa::Templates::Default().Instantiate(world(), kind, layer);
            if (!stone) continue;
            const sa::Vec3 at = stone->transform().position();
            // A point of the unit disc is scaled up: (0.5, 0) with a radius of 40 moves the stone
            // 20 units right.
            const sa::Vec2 offset = sa::Random::Default().InsideUnitCircle() * generationRadius;
            stone->transform().SetPosition({at.x + offset.x, at.y + offset.y, 0.f});
        }
    }
}

}  // namespace game
