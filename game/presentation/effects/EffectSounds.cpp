/*
 * Passes sound requests to the current world's service, looked up on every call so that no pointer
 * outlives its world.
 */
#include "game/presentation/effects/EffectSounds.h"

#include "engine/core/World.h"

namespace game {

void EffectSounds::PlayOnce(Source source, const std::string& clip) {
    if (auto* sounds = sa::World::CurrentService<IEffectSounds>()) sounds->PlayEffectOnce(source, clip);
}

void EffectSounds::Stop(Source source) {
    if (auto* sounds = sa::World::CurrentService<IEffectSounds>()) sounds->StopEffect(source);
}

}  // namespace game
