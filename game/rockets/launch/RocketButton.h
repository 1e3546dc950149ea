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

class PressButton;

// A ready-made rocket in the shop: bought with money when the pad is free and no expedition runs; the
// bought rocket stands on the pad until it is launched.
class RocketButton : public sa::Component {
  public:
    std::string rocketID;
    std::string spriteRes;
    std::string type;
    std::int32_t price = 0;
    std::string itemIcon;                         // sprite shown in the bought-rocket panel
    sa::Handle<sa::GameObject> newBoughtDialog;   // opened after a purchase
    sa::Handle<sa::Image> newBoughtDialogIcon;
    sa::Handle<sa::Label> priceText;
    sa::Handle<PressButton> button;

    void Buy();
    // What the entry shows now, and whether it can be bought.
    std::string LabelText() const;
    bool Clickable() const;

  protected:
    void Update(float dt) override;
};

}  // namespace game
