#include "game/core/calendar/DateProvider.h"

#include "engine/core/World.h"
#include "engine/util/FloatMath.h"
#include "game/core/calendar/DateEventHandler.h"
#include "game/core/economy/PlayerEconomy.h"
#include "game/core/store/PlayerStore.h"

namespace game {

namespace {
constexpr const char* kDay = "prop_day";
constexpr const char* kMonth = "prop_month";
constexpr const char* kYear = "prop_year";
constexpr const char* kMasterCount = "prop_master_count";
constexpr const char* kPlayCounter = "prop_pcounter";
constexpr const char* kTimestamp = "prop_timestamp";
constexpr const char* kDaysThisWeek = "last_days_size";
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
            const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
            return leap ? 29 : 28;
        }
        default:
            return -1;
    }
}

void DateProvider::Start() {
    day = PlayerStore::GetInt(kDay, day);
    month = PlayerStore::GetInt(kMonth, month);
    year = PlayerStore::GetInt(kYear, year);
    masterCounter = PlayerStore::GetFloat(kMasterCount, masterCounter);
    timestamp = PlayerStore::GetInt(kTimestamp, 0);
    counter = PlayerStore::GetFloat(kPlayCounter, 0.f);
    StartRoutine(SaveEverySecond());
}

void DateProvider::OnEnable() {
    // Routines end with disabling; a calendar shown again must go on saving.
    if (started()) StartRoutine(SaveEverySecond());
}

void DateProvider::SaveCounters() const {
    PlayerStore::SetFloat(kMasterCount, masterCounter);
    PlayerStore::SetFloat(kPlayCounter, static_cast<float>(counter));
    PlayerStore::SetInt(kTimestamp, timestamp);
}

sa::Routine DateProvider::SaveEverySecond() {
    for (;;) {
        co_await sa::WaitSeconds{1.f};
        SaveCounters();
    }
}

sa::Routine DateProvider::RaiseDayNextFrame() {
    co_await sa::WaitFrame{};
    if (DateEventHandler* events = DateEventHandler::GetDateEventHandler()) events->eventPerDay.Invoke();
}

void DateProvider::Update(float dt) {
    DateEventHandler* events = DateEventHandler::GetDateEventHandler();
    if (masterCounter >= kDayLength) {
        ++day;
        masterCounter = 0.f;
        PlayerStore::SetInt(kDay, day);
        // Stored with the day: a restart before the next save must not count this day again.
        PlayerStore::SetFloat(kMasterCount, masterCounter);
        PlayerEconomy::CheckAndDecreaseInterest();
        PlayerStore::IncreaseInt(kDaysThisWeek, 1);
        StartRoutine(RaiseDayNextFrame());
    }
    if (day > GetMonthDays(year, month)) {
        day = 1;
        ++month;
        PlayerStore::SetInt(kDay, day);
        PlayerStore::SetInt(kMonth, month);
        if (events) events->eventPerMonth.Invoke();
    }
    if (month > 12) {
        ++year;
        day = 1;
        month = 1;
        PlayerStore::SetInt(kYear, year);
        PlayerStore::SetInt(kMonth, month);
        PlayerStore::SetInt(kDay, day);
        if (events) events->eventPerYear.Invoke();
    }
    counter += dt;
    timestamp = sa::FloatMath::TruncToIntClamped(counter);
    masterCounter += dt;
    formattedDate = std::to_string(day) + "/" + std::to_string(month) + "/" + std::to_string(year);
    Show(formattedDate);
    if (PlayerStore::GetInt(kDaysThisWeek, 0) > 6) {
        PlayerStore::SetInt(kDaysThisWeek, 0);
        if (events) events->eventPerWeek.Invoke();
    }
}

}  // namespace game
