#pragma once
#include "game/presentation/panels/ICorporationOffers.h"

namespace game {

// Turns an item button marked as a corporation offer into the offer itself: a corporation buy button
// on the same object with the item's terms.
class CorporationOffers final : public ICorporationOffers {
  public:
    bool MakeCorporationBuyButton(ItemButton& item) override;
};

}  // namespace game
