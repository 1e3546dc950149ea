#pragma once
#include <cstdint>

namespace game {

// The rules of a bonus moment, apart from what shows: the play time counted between moments, the pot
// that opens once the announcement is over, the taps that drain it and the closing that tells whether
// the whole pot was collected in time. In the automatic mode the pot is a share of the balance, taken
// in portions and paid when the moment closes; otherwise each tap pays one at once.
class BonusPot {
  public:
    static constexpr float kWaitSeconds = 300.f;         // play between two moments
    static constexpr float kAnnouncementSeconds = 3.f;   // before the tapping starts
    static constexpr float kClosingSeconds = 3.f;        // before the collected money is paid
    static constexpr float kTapSeconds = 15.f;
    static constexpr std::int32_t kPlainPot = 100;
    static constexpr float kShakeEverySeconds = 1.5f;
    // Automatic mode: a tenth of the balance, but never less than this floor, else the small pot.
    static constexpr std::int32_t kAutomaticFloor = 100;
    static constexpr std::int32_t kAutomaticSmallPot = 500;
    static constexpr std::int32_t kPortions = 100;
    static constexpr const char* kMissionItem = "spend_bonus_moment_money";

    float duration = 15.f;  // seconds left in the tapping phase
    std::int32_t maxMoney = 10;
    std::int32_t money = 10;  // left in the pot
    std::int32_t portion = 0;
    bool automaticMoney = false;
    bool play = false;              // the tapping phase runs
    std::int64_t moneyCounter = 0;  // collected in the automatic mode, paid at the end
    float counter = 0.f;            // seconds since the last title shake
    float counter2 = 0.f;           // seconds of play since the last moment
    bool b = false;                 // a moment has started and not yet stopped

    // The wait between moments. Counts play time while no moment runs; true when one starts now
    // (`allowed` is the bonus flag: while it is off the time keeps counting, so the moment starts on
    // the first frame it is on again).
    bool Wait(float dt, bool allowed);
    // The tapping phase opens: the pot is `pot` in the plain mode, a share of `balance` in the
    // automatic one.
    void Open(float seconds, std::int32_t pot, std::int64_t balance);

    struct Step {
        bool stop = false;   // the pot is empty or the time is up: the moment ends
        bool shake = false;  // the title shakes on this frame
    };
    // One frame of the tapping phase; nothing outside it.
    Step Advance(float dt);

    struct Take {
        bool taken = false;         // the tap counted
        std::int32_t paidNow = 0;   // money for the balance at once (the plain mode)
        std::int32_t shownLeft = 0; // the bar shows this before the tap's deduction
    };
    // One tap. The last portion takes only what is left, so the pot never pays more than it holds.
    Take Tap();

    // Ends the tapping phase; true when the pot was emptied with time left (the mission's goal).
    bool Close();
    // Ends the tapping phase at the next frame, without the mission.
    void Skip() { duration = -1.f; }
    void Refill() { money = maxMoney; }
    // The collected money the closing pays; none in the plain mode, where the taps paid at once.
    std::int64_t Payout() const { return moneyCounter > 0 ? moneyCounter : 0; }
    // Whole seconds left, as the timer shows them.
    int SecondsLeft() const;
};

}  // namespace game
