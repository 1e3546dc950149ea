#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace sa {
class GameObject;
class Image;
class Label;
}  // namespace sa

namespace game {

class PressButton;

// One offer of the town dialog: pays the price and puts the corporation's building on the dialog's
// plot for good. Its parent object holds the offer's "Title" and "Desc" labels.
class CorporationBuyButton : public sa::Component {
  public:
    static constexpr const char* kNewsFormat = "Space agency {0} buys company {1} for {2} units";

    std::string id;  // the corporation, and its ownership flag
    std::int32_t price = 0;
    sa::Handle<sa::GameObject> newItemDialog;
    sa::Handle<sa::Image> newItemIcon;
    std::string itemIcon;  // sprite name
    sa::Handle<sa::Label> priceText;
    std::string increaseKey = "prop_corporation_bought";
    sa::Handle<PressButton> pressButton;

    // The offer's click.
    void Buy();

  protected:
    void Start() override;
    void Update(float dt) override;

  private:
    void Bought();
    std::string ChildText(const char* name) const;
};

}  // namespace game
