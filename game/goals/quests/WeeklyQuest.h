#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/goals/quests/WeeklyQuestEntry.h"

namespace sa {
class Label;
}

namespace game {

class PressButton;
class WeeklyLaunchQuestsList;

// One row of the quest list: the quest's texts, rewards and time left, its go button (make it the
// active quest) and its complete button (collect the rewards once its launch reached the target).
class WeeklyQuest : public sa::Component {
  public:
    static constexpr const char* KEY_ACTIVE_MISSON = "prop_active_launch_quest";
    static constexpr const char* KEY_COMPLETED_ACTIVE_MISSON_TRIGGER = "prop_completed_launch_quest_trigger";
    static constexpr const char* kActiveMark = "(ACTIVE)";

    sa::Handle<WeeklyLaunchQuestsList> weeklyLaunchQuestsList;
    sa::Handle<PressButton> complete, go;
    sa::Handle<sa::Label> popularitytxt, xptxt, moneytxt, titletxt, descriptiontxt, timetxt;
    std::string title, description;
    std::int32_t popularity = 0, xp = 0, money = 0;
    WeeklyQuestEntry weeklyQuestEntry;
    std::string json;  // the record's text, taken when the row starts
    bool finishNow = false;
    int minutes = 0, seconds = 0;

    void Go();
    void Complete();

  protected:
    void Start() override;
    void Update(float dt) override;

  private:
    void RefreshList();
};

}  // namespace game
