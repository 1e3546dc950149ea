#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/goals/quests/LaunchQuestBook.h"

namespace sa {
class GameObject;
}

namespace game {

// The quest list screen: a row for each waiting quest, and the makers that add quests. While the
// screen is hidden a new quest shows the `warnQuest` badge.
class WeeklyLaunchQuestsList : public sa::Component {
  public:
    std::string panelResource;                 // row template
    sa::Handle<sa::GameObject> warnQuest;      // the badge telling of a new quest
    sa::Handle<sa::GameObject> listScreen;     // the screen the list is shown on (this object when unset)
    std::vector<sa::Handle<sa::GameObject>> buttons;  // the rows shown

    // The weekly government quest, unless three wait.
    void AddNewMission();
    // Quests of their kind, without the size check or a refresh.
    void SendSupplies();
    void RepairSatellite();
    void SendProbe();

    void Refresh();
    // The play time now, in whole seconds (0 without a calendar).
    static std::int32_t Now();

  protected:
    void OnEnable() override;

  private:
    bool ScreenShown() const;
};

}  // namespace game
