#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/util/Vec3.h"
#include "engine/world2d/IWorldClickHandler.h"
#include "game/agency/AgencyKeys.h"

namespace sa {
class GameObject;
}  // namespace sa

namespace game {

class PressButton;

// A department's building on the agency map. It stands (shown) only while the department is owned,
// at the plot it was bought for. A tap focuses it and offers the shared enter button; entering swaps
// the map for the department's interior behind the black fade.
class DepartmentBuilding : public sa::Component, public sa::IWorldClickHandler {
  public:
    static constexpr const char* kFlatEarthSetting = "prop_setting_flat_earth";

    std::string departmentCode;                // the ownership flag, and the stem of the location key
    std::string icon;                          // the department's picture (sprite name)
    std::string iconFlatEarth;                 // used under the flat-earth theme when set
    sa::Handle<sa::GameObject> iconObj;        // the marker over the focused building
    sa::Handle<sa::GameObject> scene;          // the interior
    sa::Handle<PressButton> enterButton;       // shared by all buildings, with an animator
    sa::Handle<sa::GameObject> externalScene;  // the map
    bool alwaysUnlocked = false;
    bool showDepartmentTutorial = false;
    bool setLocation = true;

    void Check();
    void Hide();
    sa::Vec3 GetSavedLocation() const;
    void SetSavedLocation(sa::Vec3 v);
    // The picture for the current theme.
    std::string Picture() const;
    void Enter();

    // Swaps the map for an interior behind the black fade (at once when the scene has none).
    static void OpenScene(sa::GameObject* interior, sa::GameObject* map);

    void OnWorldClick() override;

  protected:
    void Start() override;

  private:
    Key<sa::Vec3> LocationKey() const { return AgencyKeys::kDepartmentPosition.For(departmentCode); }
};

}  // namespace game
