/*
 * Sets up the star stream and writes the experience line from the text Player formats. Pausing
 * disables only the refresh component, so Refresh and Show can still write the label while stars
 * are flying.
 */
#include "game/presentation/effects/AddXP.h"

#include "game/core/store/ManagerLookup.h"
#include "game/core/store/Player.h"

namespace game {

AddXP::AddXP() : StreamEffect(EffectSounds::Source::Money) {
    resource = "XPParticle";
    audioClip = "sound_xp";
}

AddXP* AddXP::GetAddXP() {
    return FindManager(reference);
}

void AddXP::Awake() {
    reference = sa::Handle<AddXP>(this);
}

void AddXP::Start() {
    // Every run begins with one experience point more, shown as a star.
    Player::AddtXP(1, {0.f, 0.f, 0.f}, true, true);
    // Comes after the award, so the line is read with that point already requested.
    Refresh();
}

void AddXP::Refresh() {
    Show(Player::GetFormattedXPandTargetXP());
}

void AddXP::Show(const std::string& formatted) {
    if (sa::Label* label = xpText2.get()) label->SetText(formatted);
}

void AddXP::PauseLabel() {
    if (sa::Component* refresh = xpFormattedStringProvider.get()) refresh->SetEnabled(false);
}

void AddXP::ResumeLabel() {
    if (sa::Component* refresh = xpFormattedStringProvider.get()) refresh->SetEnabled(true);
}

}  // namespace game
