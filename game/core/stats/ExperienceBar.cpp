/*
 * Reads level and experience afresh on each frame, so a new level brings its own target without
 * any notification.
 */
#include "game/core/stats/ExperienceBar.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Bar.h"
#include "game/core/store/Player.h"

namespace game {

void ExperienceBar::Update(float) {
    sa::Bar* b = bar ? bar.get() : gameObject().GetComponent<sa::Bar>();
    if (!b) return;
    b->SetMax(static_cast<float>(Player::GetTargetXP(Player::GetLevel())));
    b->SetValue(static_cast<float>(Player::GetXP()));
}

}  // namespace game
