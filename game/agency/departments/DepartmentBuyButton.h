#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace sa {
class Button;
class GameObject;
class Image;
class Label;
}  // namespace sa

namespace game {

class DepartmentBuilding;

// One department offer in the buy dialog: its label shows the price, the level still needed, or
// "Enabled" once the department is owned; a tap buys it for the dialog's plot.
class DepartmentBuyButton : public sa::Component {
  public:
    static constexpr const char* kFirstDepartmentMission = "bought_first_department";

    sa::Handle<sa::Button> pressButton;
    std::int32_t pricee = 0;
    std::int32_t requiredLevell = 1;
    std::int32_t popularity = 0;  // awarded on purchase
    sa::Handle<DepartmentBuilding> departmentBuilding;
    sa::Handle<sa::GameObject> newUpgradeDialog;  // the "new department" announcement, with an animator
    sa::Handle<sa::Image> newUpgradeDialogImage;
    sa::Action<> eventOnBuy;
    sa::Handle<sa::Label> priceText;
    std::string freeIfItemUnlocked;  // while unlocked the offer is free from level 1
    bool formatPrice = false;

    void Unlock();
    bool GetCanBuy() const;
    // The plot the scene's buy dialog was opened for.
    static sa::GameObject* GetSlot();
    // What the label shows now.
    std::string PriceLabel() const;

  protected:
    void Start() override;
    void Update(float dt) override;

  private:
    void ApplyFreeOffer();
    bool Owned() const;
    void OnBought(sa::GameObject& plot);
};

}  // namespace game
