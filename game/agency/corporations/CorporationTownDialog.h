#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace sa {
class GameObject;
}

namespace game {

class CorporationSlot;

// The offers for a free plot of the town. When created it raises the building of every owned
// corporation again, under the town object.
class CorporationTownDialog : public sa::Component {
  public:
    static constexpr const char* kTownTag = "CorporationTownTag";
    static constexpr const char* kBuildingTemplate = "CorpBuilding";

    static inline sa::Handle<CorporationTownDialog> reference;

    sa::Handle<CorporationSlot> corporationSlot;  // the plot the dialog was opened for
    sa::Handle<sa::GameObject> dialog;            // the offers panel
    bool firstTime = true;

    void Show(CorporationSlot* slot);
    void Hide();
    // The panel went out of view, by Hide() or another panel opening: the camera is let go.
    void OnHidden();

    // The town object the buildings stand under (tagged "CorporationTownTag"), or null.
    static sa::GameObject* Town();
    // A new building for the corporation under the town object; null without a town.
    static sa::GameObject* MakeBuilding(const std::string& id);

  protected:
    void Awake() override;
    void Start() override;
};

}  // namespace game
