#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace sa {
class GameObject;
}

namespace game {

// Knows the map and every department interior, for the way back to the map. One in the scene;
class DepartmentNavigation : public sa::Component {
  public:
    sa::Handle<sa::GameObject> externalScene;
    std::vector<sa::Handle<sa::GameObject>> departmentScenes;

    static DepartmentNavigation* Find();
    // Back to the map behind the black fade; a warning when the player is on the map already.
    static void LeaveDepartment();
    void Leave();
};

}  // namespace game
