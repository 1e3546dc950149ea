#pragma once

namespace game {

class ItemButton;

// The corporations' offers, for an item button marked to become one.
class ICorporationOffers {
  public:
    virtual ~ICorporationOffers() = default;
    // Puts a corporation buy button in the item button's place, with the item's id, price, new item
    // panel, new item icon, price label and icon; false when it could not.
    virtual bool MakeCorporationBuyButton(ItemButton& item) = 0;
};

}  // namespace game
