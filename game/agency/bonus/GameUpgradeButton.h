#pragma once
#include <string>

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/agency/bonus/AgencyUpgrade.h"

namespace sa {
class GameObject;
class Image;
class Label;
}  // namespace sa

namespace game {

class PressButton;

// One agency upgrade offered in the agency office: its button shows the price, the level still
// needed or "Enabled"; a tap buys it and announces it.
class GameUpgradeButton : public sa::Component {
  public:
    AgencyUpgrade upgrade;  // item code, price, level and price format: scene data
    sa::Handle<PressButton> pressButton;
    sa::Handle<sa::Label> priceText, details;
    sa::Handle<sa::Image> icon;
    sa::Handle<sa::GameObject> newUpgradeDialog;  // the announcement, with an animator
    sa::Handle<sa::Image> newUpgradeDialogIcon;
    sa::Action<> eventOnBuy;

    void Unlock();
    bool GetCanBuy() const { return upgrade.GetCanBuy(); }

  protected:
    void Start() override;
    void Update(float dt) override;

  private:
    void Announce();
};

}  // namespace game
