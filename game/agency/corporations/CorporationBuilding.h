#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/util/Vec3.h"

namespace sa {
class Animator;
class Bar;
class Label;
}  // namespace sa

namespace game {

// An owned corporation's building in the town, at the plot it was bought on. A tap opens (or closes)
// its upgrade dialog, with a larger commission and a larger popularity share for sale.
class CorporationBuilding : public sa::Component {
  public:
    static constexpr float kSwitchSeconds = 0.8f;
    static constexpr float kHideSeconds = 0.6f;
    static constexpr const char* kFull = "Full";

    std::string id;
    sa::Handle<sa::Label> title;
    sa::Handle<sa::Label> dialogTitle;  // the upgrade dialog's heading: the same name
    sa::Handle<sa::Label> money;       // the commission
    sa::Handle<sa::Label> popularity;  // the popularity share
    bool focusSwitch = false;          // the upgrade dialog is open
    sa::Handle<sa::Animator> upgradeDialog;
    sa::Handle<sa::Bar> popularityUpgrade, commissionUpgrade;
    sa::Handle<sa::Label> popularityUpgradePrice, commissionUpgradePrice;
    std::int32_t maxComission = 50;
    bool canSwitch = true;
    std::string titleCache;
    sa::Vec3 positionCache{};
    bool canDestroy = true;

    static inline sa::Handle<CorporationBuilding> current;  // the building whose dialog is open

    void Focus();
    static void HideCurrent();
    void UpgradePopularity();
    void UpgradeCommission();

    // Prices of the next step of each upgrade; the level is at its top when none is left.
    std::int32_t PopularityPrice() const;
    std::int32_t CommissionPrice() const;
    void RefreshUpgradeLabels();
    // The dialog went out of view without Focus() (another panel opened): the focus is let go.
    void OnDialogHidden();

  protected:
    void Start() override;
    void Update(float dt) override;

  private:
    void RefreshCommission();
    void RefreshShare();
    std::int32_t BaseCommission() const;
    bool closing_ = false;
};

}  // namespace game
