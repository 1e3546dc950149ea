/*
 * Advances the game calendar from frame time and stores it. Update turns a full day counter into a
 * new day, carries it into month and year, then adds the frame's time and shows the date. Date
 * changes are stored at once, while the running counters are saved by a routine every second.
 * Month, year and week events are raised within Update, but the day event waits a frame and so
 * comes after them.
 */
#include "game/core/calendar/DateProvider.h"

#include <limits>

#include "engine/core/World.h"
#include "engine/util/FloatMath.h"
#include "game/core/calendar/DateEventHandler.h"
#include "game/core/economy/PlayerEconomy.h"
#include "game/core/store/PlayerStore.h"
#include "game/core/CoreKeys.h"

namespace game {

namespace {
// A stored date at the end of the int range stays there: the calendar saturates instead of wrapping.
int Next(int v) {
    return v < std::numeric_limits<int>::max() ? v + 1 : v;
}

const auto& kDay = CoreKeys::kDay;
const auto& kMonth = CoreKeys::kMonth;
const auto& kYear = CoreKeys::kYear;
const auto& kMasterCount = CoreKeys::kMasterCount;
const auto& kPlayCounter = CoreKeys::kPlayCounter;
const auto& kTimestamp = CoreKeys::kTimestamp;
const auto& kDaysThisWeek = CoreKeys::kDaysThisWeek;
}  // namespace

DateProvider* DateProvider::GetAnyDateProvider() {
    sa::World* world = sa::World::Current();
    return world ? world->FindObjectOfType<DateProvider>() : nullptr;
}

int DateProvider::GetMonthDays(int year, int month) {
    switch (month) {
        case 1:
        case 3:
        case 5:
        case 7:
        case 8:
        case 10:
        case 12:
            return 31;
        case 4:
        case 6:
        case 9:
        case 11:
            return 30;
        case 2: {
            // By this rule 1900 has 28 days in February and 2000 has 29.
            const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
            return leap ? 29 : 28;
        }
        default:
            // Any valid day is greater than -1, so Update moves on from an invalid month at once
            // instead of staying in it.
            return -1;
    }
}

void DateProvider::Start() {
    // The fields hold the scene's start date, which a new game begins on.
    day = PlayerStore::Get(kDay.WithDefault(day));
    month = PlayerStore::Get(kMonth.WithDefault(month));
    year = PlayerStore::Get(kYear.WithDefault(year));
    masterCounter = PlayerStore::Get(kMasterCount.WithDefault(masterCounter));
    timestamp = PlayerStore::Get(kTimestamp);
    counter = PlayerStore::Get(kPlayCounter);
    StartRoutine(SaveEverySecond());
}

// Before Start has run this does nothing: the fields are not loaded yet, and Start launches the
// routine itself.
void DateProvider::OnEnable() {
    // Routines end with disabling; a calendar shown again must go on saving.
    if (started()) StartRoutine(SaveEverySecond());
}

void DateProvider::SaveCounters() const {
    PlayerStore::Set(kMasterCount, masterCounter);
    PlayerStore::Set(kPlayCounter, static_cast<float>(counter));
    PlayerStore::Set(kTimestamp, timestamp);
}

sa::Routine DateProvider::SaveEverySecond() {
    for (;;) {
        co_await sa::WaitSeconds{1.f};
        SaveCounters();
    }
}

sa::Routine DateProvider::RaiseDayNextFrame() {
    // The wait lets Update finish the month and year carry, so day listeners find a settled date.
    co_await sa::WaitFrame{};
    if (DateEventHandler* events = DateEventHandler::GetDateEventHandler()) events->eventPerDay.Invoke();
}

void DateProvider::Update(float dt) {
    DateEventHandler* events = DateEventHandler::GetDateEventHandler();
    if (masterCounter >= kDayLength) {
        day = Next(day);
        // Time beyond the day's length is dropped, and one Update advances at most one day.
        masterCounter = 0.f;
        PlayerStore::Set(kDay, day);
        // Stored with the day: a restart before the next save must not count this day again.
        PlayerStore::Set(kMasterCount, masterCounter);
        PlayerEconomy::CheckAndDecreaseInterest();
        PlayerStore::Increase(kDaysThisWeek, 1);
        StartRoutine(RaiseDayNextFrame());
    }
    // After 31 January, day 32 exceeds 31 and becomes 1 February. After 31 December the month
    // becomes 13, which the next block turns into January of the new year.
    if (day > GetMonthDays(year, month)) {
        day = 1;
        month = Next(month);
        PlayerStore::Set(kDay, day);
        PlayerStore::Set(kMonth, month);
        if (events) events->eventPerMonth.Invoke();
    }
    if (month > 12) {
        year = Next(year);
        day = 1;
        month = 1;
        PlayerStore::Set(kYear, year);
        PlayerStore::Set(kMonth, month);
        PlayerStore::Set(kDay, day);
        if (events) events->eventPerYear.Invoke();
    }
    counter += dt;
    // The timestamp is the play counter in whole units, held within the int range.
    timestamp = sa::FloatMath::TruncToIntClamped(counter);
    masterCounter += dt;
    formattedDate = std::to_string(day) + "/" + std::to_string(month) + "/" + std::to_string(year);
    Show(formattedDate);
    // The count is stored, so a week carries on across restarts; the seventh day makes it 7, which
    // resets it and raises the week event.
    if (PlayerStore::Get(kDaysThisWeek) > 6) {
        PlayerStore::Set(kDaysThisWeek, 0);
        if (events) events->eventPerWeek.Invoke();
    }
}

}  // namespace game
