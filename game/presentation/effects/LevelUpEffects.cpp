/*
 * Plays the burst, star pop and sound together, skipping a visual whose handle is empty; with
 * particles disabled in Player the sound is skipped too.
 */
#include "game/presentation/effects/LevelUpEffects.h"

#include "game/core/store/Player.h"
#include "game/presentation/effects/EffectSounds.h"

namespace game {

void LevelUpEffects::Play() {
    if (!Player::IsParticlesEnabled()) return;
    if (LevelUpParticles* burst = particles.get()) burst->Particle();
    if (ScaleAnimation* pop = starPop.get()) pop->Play();
    EffectSounds::PlayOnce(EffectSounds::Source::Money, "sound_levelup");
}

}  // namespace game
