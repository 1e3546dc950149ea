/*
 * Writes the shared bonus flag every frame from each running lock and once more when a lock is
 * switched off. The static list of handles lets a lock notice others; Start adds to it and
 * OnDestroy removes.
 */
#include "game/agency/bonus/LockBonus.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/core/store/Player.h"

namespace game {

std::vector<LockBonus*> LockBonus::lockBonus() {
    std::vector<LockBonus*> out;
    for (const auto& h : list_)
        if (LockBonus* l = h.get()) out.push_back(l);
    return out;
}

void LockBonus::Start() {
    // Handles of gone locks are dropped here, so the list stays as long as the locks that exist.
    std::erase_if(list_, [](const sa::Handle<LockBonus>& h) { return !h.get(); });
    list_.emplace_back(this);
}

void LockBonus::Update(float) {
    // Because this repeats each frame, a change made elsewhere to the flag lasts only until the
    // next update here.
    if (locked)
        Player::LockItem(Player::kCanDoBonus);
    else
        Player::UnlockItem(Player::kCanDoBonus);
    const auto all = lockBonus();
    // The list also holds locks that are switched off, so only the active ones are counted.
    const auto shown = std::count_if(all.begin(), all.end(), [](const LockBonus* l) { return l->isActiveAndEnabled(); });
    if (shown > 1) sa::Log::Warning(kTwoLocks);
    currentValue = Player::IsUnlocked(Player::kCanDoBonus) ? "unlocked" : "locked";
}

void LockBonus::OnDisable() {
    if (lockedOnDisable)
        Player::LockItem(Player::kCanDoBonus);
    else
        Player::UnlockItem(Player::kCanDoBonus);
}

void LockBonus::OnDestroy() {
    std::erase_if(list_, [this](const sa::Handle<LockBonus>& h) { return h.get() == this || !h.get(); });
}

}  // namespace game
