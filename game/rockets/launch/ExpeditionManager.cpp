/*
 * Counts an expedition down while its unlock flag is set in the store. Start restores the
 * remaining time, and each Update stores it, writes it to both timer labels and then takes off the
 * frame time. At zero it clears the flag and the stored time, and the next Update shows the idle
 * text.
 */
#include "game/rockets/launch/ExpeditionManager.h"

#include <cmath>

#include "engine/ui/Label.h"
#include "game/core/store/Player.h"
#include "game/rockets/launch/LaunchKeys.h"

namespace game {

namespace {

std::string TwoDigits(float v) {
    // Cuts the fraction off, so 59.9 gives "59".
    const auto n = static_cast<long long>(v);
    return (n < 10 && n >= 0 ? "0" : "") + std::to_string(n);
}

}  // namespace

std::string ExpeditionManager::TimerText(float m, float s) {
    return TwoDigits(m) + ":" + TwoDigits(s);
}

bool ExpeditionManager::Running() {
    return Player::IsUnlocked(LaunchKeys::kExpedition);
}

void ExpeditionManager::Start() {
    // Taken before the stored time overwrites the fields; the end of an expedition restores these
    // values.
    configuredMin_ = min;
    configuredSecond_ = second;
    min = static_cast<float>(Player::Get(LaunchKeys::kExpeditionMin.WithDefault(static_cast<std::int32_t>(min))));
    second =
        static_cast<float>(Player::Get(LaunchKeys::kExpeditionSec.WithDefault(static_cast<std::int32_t>(second))));
    expedition = Running();
}

void ExpeditionManager::Update(float dt) {
    if (!Running()) {
        expedition = false;
        // No expedition out: the timers say so rather than keep the last one's end.
        for (const auto& label : {robotMinerExpeditionTimer, satelliteLaunchExpeditionTimer})
            if (sa::Label* l = label.get(); l && l->text() != kIdle) l->SetText(kIdle);
        return;
    }
    expedition = true;
    if (min <= 0.f && second <= 0.f) {
        // Over: the next launch starts a full expedition again.
        Player::LockItem(LaunchKeys::kExpedition);
        expedition = false;
        Player::Remove(LaunchKeys::kExpeditionMin);
        Player::Remove(LaunchKeys::kExpeditionSec);
        min = configuredMin_;
        second = configuredSecond_;
        return;
    }
    // Borrows a minute: from 3:02 the display runs down to 03:00 and goes on at 02:60. With no
    // minutes left, the check above has already ended the expedition.
    if (second < 0.f) {
        second = 60.f;
        min -= 1.f;
    }
    Player::Set(LaunchKeys::kExpeditionMin, static_cast<std::int32_t>(min));
    Player::Set(LaunchKeys::kExpeditionSec, static_cast<std::int32_t>(second));
    const std::string text = TimerText(min, second);
    if (sa::Label* l = robotMinerExpeditionTimer.get()) l->SetText(text);
    if (sa::Label* l = satelliteLaunchExpeditionTimer.get()) l->SetText(text);
    second -= dt;
}

}  // namespace game
