#pragma once
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/tables/framework/TableData.h"

namespace sa {
class GameObject;
}

namespace game {

// A single table fixed in the scene. Locked, its plus sign stands in its place; once its id is
// unlocked it shows itself and its discovery timer, and its record's type picks its picture.
class Table : public sa::Component {
  public:
    std::string id = "Table0";
    bool hasStaff = true;  // false hides the employees (children 1 and 2)
    bool isEnabled = false;
    sa::Handle<sa::GameObject> plus;                 // its plus sign (TableSlot)
    sa::Handle<sa::GameObject> findingPlanetTimer;   // carries the discovery timer
    std::map<std::string, std::string> typeSprites;  // picture by table type; set in the scene
    TableData data;

    void Set();
    // Unless it has one: its discovery timer from "PTStatus" under the timers' layer, over the table,
    // hidden until the table shows.
    void CreateFindingPlanetTimer();

  protected:
    void Start() override;
    void Update(float dt) override;

  private:
    void ShowStep();
    void ShowType();
    void OnTap();

    bool tapAdded_ = false;
    std::string shownType_;
};

}  // namespace game
