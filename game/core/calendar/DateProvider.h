#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Routine.h"
#include "game/core/stats/ValueDisplay.h"

namespace game {

// The agency's calendar on the date label: a day passes every 10 seconds of play, months and years
// follow the Gregorian calendar. Nothing is caught up for time the game was not running.
class DateProvider : public ValueDisplay {
  public:
    static constexpr float kDayLength = 10.f;

    int day = 3;
    int month = 1;
    int year = 1965;
    float masterCounter = 0.f;  // play time since the last day change
    // Play time since the first run. Summed in double precision: a float stops growing after long
    // play (at 2^24 s a 60 Hz frame no longer changes it). Stored as a float.
    double counter = 0.0;
    std::int32_t timestamp = 0;  // counter in whole seconds
    std::string formattedDate;

    static DateProvider* GetAnyDateProvider();
    // 28 to 31 for months 1..12, -1 for any other month number.
    static int GetMonthDays(int year, int month);

    // Stores the counters now (done every second).
    void SaveCounters() const;

  protected:
    void Start() override;
    void OnEnable() override;
    void Update(float dt) override;

  private:
    sa::Routine SaveEverySecond();
    sa::Routine RaiseDayNextFrame();
};

}  // namespace game
