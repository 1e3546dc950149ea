/*
 * Keeps the moment's state: Wait sets `b`, Open fills the pot and sets `play`, Advance and Tap
 * work only while `play` is set, and Close clears both. The caller must open the pot after Wait
 * returns true, as Wait starts nothing else until Close.
 */
#include "game/agency/bonus/BonusPot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Error.h"

namespace game {

bool BonusPot::Wait(float dt, bool allowed) {
    if (b) {
        counter2 = 0.f;
        return false;
    }
    counter2 += dt;
    if (counter2 < kWaitSeconds || !allowed) return false;
    counter2 = 0.f;
    b = true;
    return true;
}

void BonusPot::Open(float seconds, std::int32_t pot, std::int64_t balance) {
    duration = seconds;
    moneyCounter = 0;
    counter = 0.f;
    if (automaticMoney) {
        // A tenth of the balance, in 64 bits so the largest balance cannot overflow; a debt or a small
        // balance gets the small pot.
        std::int64_t a = balance / 10;
        if (a < kAutomaticFloor) a = kAutomaticSmallPot;
        maxMoney = static_cast<std::int32_t>(std::min<std::int64_t>(a, std::numeric_limits<std::int32_t>::max()));
        // A balance of 12500 gives a pot of 1250 and portions of 12; the rounding means 104 full
        // taps take 1248 and one more takes the last 2.
        portion = maxMoney / kPortions;
    } else {
        maxMoney = pot;
    }
    money = maxMoney;
    play = true;
}

BonusPot::Step BonusPot::Advance(float dt) {
    Step step;
    if (!play) return step;
    if (money <= 0 || duration <= 0.f) {
        step.stop = true;
        return step;
    }
    if (counter > kShakeEverySeconds) {
        step.shake = true;
        counter = 0.f;
    }
    duration -= dt;
    counter += dt;
    return step;
}

BonusPot::Take BonusPot::Tap() {
    Take take;
    if (!play || money <= 0) return take;
    take.taken = true;
    take.shownLeft = money;
    if (automaticMoney) {
        // Open leaves a portion of at least 1 in this mode, so zero means the mode was switched on
        // without opening the pot in it.
        if (portion == 0) throw sa::Error("Cannot be zero");
        const std::int32_t share = std::min(portion, money);
        moneyCounter += share;
        money -= share;
    } else {
        take.paidNow = 1;
        money -= 1;
    }
    return take;
}

bool BonusPot::Close() {
    // Skip sets the time to -1, so a skipped moment does not count as emptied.
    const bool emptied = money <= 0 && duration > 0.f;
    play = false;
    b = false;
    return emptied;
}

int BonusPot::SecondsLeft() const {
    return duration > 0.f ? static_cast<int>(duration) : 0;
}

}  // namespace game
