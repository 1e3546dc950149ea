/*
 * Converts an item button into a corporation offer by adding a buy button component and copying
 * the item's terms to it.
 */
#include "game/agency/corporations/CorporationOffers.h"

#include "engine/core/GameObject.h"
#include "game/agency/corporations/CorporationBuyButton.h"
#include "game/presentation/buttons/PressButton.h"
#include "game/presentation/panels/ItemButton.h"

namespace game {

bool CorporationOffers::MakeCorporationBuyButton(ItemButton& item) {
    sa::GameObject& o = item.gameObject();
    auto* press = o.GetComponent<PressButton>();
    // Checked before anything is added, so a false result leaves the object unchanged.
    if (!press || item.id.empty()) return false;
    auto* offer = o.AddComponent<CorporationBuyButton>();
    offer->id = item.id;
    offer->price = item.price;
    offer->newItemDialog = item.newItemDialog;
    offer->newItemIcon = item.newItemIcon;
    offer->priceText = item.priceText;
    offer->itemIcon = item.icon;
    // Filled in here, so the offer's Start() need not search for it.
    offer->pressButton = sa::Handle<PressButton>(press);
    return true;
}

}  // namespace game
