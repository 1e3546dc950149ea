#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace sa {
class Image;
class Label;
}  // namespace sa

namespace game {

// A one-time unlock bought with money (a telescope, a decoration): shows its price, the level it
// needs or "Purchased", and unlocks its id when clicked and paid.
class ItemButton : public sa::Component {
  public:
    std::string id;
    std::int32_t price = 100;
    std::int32_t minimumLevel = 1;
    bool locked = false;                 // below the minimum level
    sa::Handle<sa::GameObject> padlock;  // shaken (ObjectShake) when clicked too early
    sa::Handle<sa::Label> priceText;
    bool unlockOnStart = false;
    bool useKitButton = false;  // hook the plain button on this object instead of the press button
    sa::Handle<sa::GameObject> newItemDialog;  // opened after a purchase
    sa::Handle<sa::Image> newItemIcon;         // shows `icon` in that panel
    std::string icon;                          // sprite name
    bool useIncreaseKey = false;
    std::string increaseKey;
    bool formatPrice = false;
    bool convertToCorporationBuyButton = false;

    // What a click does through each kind of button.
    void OnKitButtonClick();
    void OnPressButtonClick();
    // The price label's text now.
    std::string PriceLabelText();

  protected:
    void Start() override;
    void Update(float dt) override;

  private:
    void ShakePadlock();
    void ShowNewItem();
};

}  // namespace game
