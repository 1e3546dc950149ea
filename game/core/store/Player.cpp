/*
 * Each update advances the pause counter, sets the pause flag from it, counts a new touch and then
 * tries the click missions. The touch is counted first so that the tap reaching a milestone
 * unlocks it in the same frame.
 */
#include "game/core/store/Player.h"

#include "engine/core/Input.h"
#include "game/core/store/ManagerLookup.h"
#include "game/core/signals/MissionSignal.h"
#include "game/core/CoreKeys.h"

namespace game {

Player* Player::GetPlayer() {
    static sa::Handle<Player> remembered;
    return FindManager(remembered);
}

void Player::Update(float dt) {
    // After a reset to 0, frames of 0.2 s give 0.2, 0.4 and 0.6: the flag is true twice, then
    // false.
    SIGNAL_PAUSE_UPGRADES_COUNTER += dt;
    SIGNAL_PAUSE_UPGRADES = SIGNAL_PAUSE_UPGRADES_COUNTER <= kPauseUpgradesSeconds;
    if (sa::Input::Get().newTouchThisFrame()) Increase(CoreKeys::kTotalClicks, 1);
    CheckClickMissions();
}

void Player::CheckClickMissions() {
    struct Milestone {
        std::int32_t clicks;
        const char* id;
    };
    static constexpr Milestone kMilestones[] = {{200, "make_200_clicks"},
                                                {400, "make_400_clicks"},
                                                {800, "make_800_clicks"},
                                                {4000, "make_4000_clicks"}};
    const std::int32_t clicks = Get(CoreKeys::kTotalClicks);
    for (const auto& milestone : kMilestones) {
        // The table must stay in ascending order for this exit: at 450 clicks the 200 and 400
        // entries are tried and 800 ends the loop.
        if (clicks < milestone.clicks) break;
        MissionSignal::TryAndUnlockOne(milestone.id);
    }
}

}  // namespace game
