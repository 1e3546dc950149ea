#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/goals/quests/WeeklyQuestEntry.h"

namespace sa {
class Random;
}

namespace game {

// The rules of the weekly launch quests over the store: at most three wait, each for 20 minutes of
// play; one of them is active; a launch that reached its target lets the active one be completed.
class LaunchQuestBook {
  public:
    static constexpr std::size_t kMostWaiting = 3;
    static constexpr int kIdLow = 111111, kIdHigh = 999998;
    static constexpr const char* kTenQuestsGoal = "complete_10_g_quests";

    // The kinds of quest the government gives (title, description, rewards).
    enum class Kind { Government, Supplies, Satellite, Probe };

    // The time left on a quest's clock, as the row shows it.
    struct Clock {
        int minutes = 0;
        int seconds = 0;
        bool expired = false;
        std::string text;  // "MM:SS"
    };

    // A new record of the kind, made at `now` (seconds of play), with an id no waiting or active
    // quest has. Appended to the list; nullopt when the store refuses it.
    static std::optional<WeeklyQuestEntry> Add(Kind kind, std::int32_t now);
    // The weekly government quest: nothing while three wait.
    static std::optional<WeeklyQuestEntry> AddNewMission(std::int32_t now);

    // The waiting quests' texts, in order.
    static std::vector<std::string> Texts();
    static bool IsActive(const std::string& json);
    static bool LaunchSucceeded();

    // Makes the quest active. A different quest than before starts without a successful launch.
    static void Choose(const std::string& json);
    // Pays the quest when it is the active one and its launch reached the target; false otherwise.
    static bool Complete(const WeeklyQuestEntry& quest, const std::string& json);
    // Removes the quest when its clock has run out (and clears it as the active one); false while
    // time is left.
    static bool ExpireIfDue(const WeeklyQuestEntry& quest, const std::string& json, std::int32_t now,
                            bool finishNow = false);
    // Removes exactly this quest from the list: its own text, or a record with its id.
    static void Remove(const WeeklyQuestEntry& quest, const std::string& json);

    static Clock ClockAt(const WeeklyQuestEntry& quest, std::int32_t now);

    // Quest ids are drawn apart from the game's other chances, so that a quest made does not shift
    // the draws of everything after it.
    static sa::Random& IdDraws();

  private:
    static std::string NewId();
};

}  // namespace game
