/*
 * Sets up the heart stream and holds the pace rule that the crypto-coin stream uses too.
 */
#include "game/presentation/effects/AddPopularity.h"

#include "game/core/store/ManagerLookup.h"

namespace game {

AddPopularity::AddPopularity() : StreamEffect(EffectSounds::Source::Money) {
    resource = "PopularityParticle";
    audioClip = "sound_xp";
}

AddPopularity* AddPopularity::GetAddPopularity() {
    return FindManager(reference);
}

// The wait shrinks as the factor grows: 0.1 at a factor of 0.5, 0.025 at 2. Testing for zero first
// avoids the division, so nothing is due at the very start.
bool AddPopularity::AcceleratingPace(float counter, float speedFactorOverTime) {
    return speedFactorOverTime > 0.f && counter >= 0.05f / speedFactorOverTime;
}

void AddPopularity::Awake() {
    reference = sa::Handle<AddPopularity>(this);
}

void AddPopularity::PauseLabel() {
    if (sa::Component* refresh = popularityIntProvider.get()) refresh->SetEnabled(false);
}

void AddPopularity::ResumeLabel() {
    if (sa::Component* refresh = popularityIntProvider.get()) refresh->SetEnabled(true);
}

}  // namespace game
