/*
 * Sells one kind of table for the slot the shop dialog currently holds. Refresh keeps the price
 * text and padlock in line with the player's level. Click checks level, ores and slot in that
 * order before starting the money transaction, whose callback runs Place. Place builds the table
 * under the slot's cell, hides the slot, closes the shop, grants the rewards and finally takes the
 * ores.
 */
#include "game/tables/placement/TTableBuyButton.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/core/store/Player.h"
#include "game/core/translation/Translation.h"
#include "game/presentation/buttons/PressButton.h"
#include "game/presentation/visibility/ObjectShake.h"
#include "game/tables/framework/ITableConversations.h"
#include "game/tables/framework/TableBehaviour.h"
#include "game/tables/framework/TableKinds.h"
#include "game/tables/placement/OreIndicatorPanel.h"
#include "game/tables/placement/ProceduralTable.h"
#include "game/tables/placement/TSlot.h"
#include "game/tables/placement/TTableBuyDialog.h"
#include "game/tables/TableKeys.h"

namespace game {

bool TTableBuyButton::OfferedIn(const std::string& department) const {
    return departments.empty() || std::find(departments.begin(), departments.end(), department) != departments.end();
}

void TTableBuyButton::Start() {
    if (useKitButton) {
        if (sa::Button* b = button.get()) {
            // Existing listeners are dropped first, so a click runs Click once and nothing that
            // was attached to the button earlier.
            b->onClick.RemoveAllListeners();
            b->onClick.AddListener([this] { Click(); });
        }
    } else if (PressButton* b = pressButton.get()) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([this] { Click(); });
    }
    Refresh();
}

void TTableBuyButton::Update(float) {
    Refresh();
}

void TTableBuyButton::Refresh() {
    canBuy = Player::GetLevelFromMiddleware() >= level;
    if (sa::Label* l = priceText.get())
        l->SetText(canBuy ? Player::FormatNumber(price) : "LVL. " + std::to_string(level));
    // The padlock belongs on screen exactly when canBuy is false, so an active state equal to
    // canBuy means it is out of step; SetActive is called only then.
    if (ObjectShake* lock = padlock.get(); lock && lock->gameObject().activeSelf() == canBuy)
        lock->gameObject().SetActive(!canBuy);
}

void TTableBuyButton::Click() {
    Refresh();
    if (!canBuy) {
        if (ObjectShake* lock = padlock.get()) lock->Shake();
        return;
    }
    if (!HasEnoughOre()) {
        if (auto* talks = world().services().Get<ITableConversations>())
            talks->NotEnoughOre();
        else
            Player::Warn(Translation::Translate("Not enough ore"));
        return;
    }
    // Without an empty slot to furnish there is nothing to buy: no money is taken.
    TTableBuyDialog* dialog = tableBuyDialog.get();
    TSlot* slot = dialog ? dialog->slot.get() : nullptr;
    // Each test guards the payment: no open slot, a slot that already has a table, or a kind name
    // that TableKinds could not build ends the click before any money moves.
    if (!slot || slot->hasKeyData || !TableKinds::Default().Has(tableRes)) return;
    Player::Transaction(price, [this] { Place(); }, {});
}

// Stops at the first ore that falls short. Each panel is refreshed first so that current is up to
// date, and empty handles are skipped and do not block the purchase.
bool TTableBuyButton::HasEnoughOre() const {
    if (freeOre) return true;
    for (const auto& handle : neededOres) {
        OreIndicatorPanel* panel = handle.get();
        if (!panel) continue;
        panel->Refresh();
        sa::Log::Info(fmt::format("{}   {}", panel->current, panel->required));
        if (panel->current < panel->required) return false;
    }
    return true;
}

// Takes the required amount of each ore from the player. It checks nothing itself and relies on
// Click having passed HasEnoughOre.
void TTableBuyButton::SpellOres() {
    if (freeOre) return;
    for (const auto& handle : neededOres)
        if (OreIndicatorPanel* panel = handle.get()) Player::Decrease(panel->key(), panel->required);
}

void TTableBuyButton::Place() {
    TTableBuyDialog* dialog = tableBuyDialog.get();
    TSlot* slot = dialog ? dialog->slot.get() : nullptr;
    if (!slot) return;
    Player::AddToPrefStringArray(TableKeys::kTableList, slot->tableID);
    dialog->ShowItemBoughtDialog(tableIcon);
    sa::GameObject* cellObject = slot->gameObject().parent();
    TableBehaviour* table = TableKinds::Default().Instantiate(world(), tableRes, cellObject);
    placed_ = table;
    if (table) {
        table->tableID = slot->tableID;
        // TSlot::Restore reads this same "res" key to know which kind to rebuild.
        table->data["res"] = tableRes;
        table->SetDefaultPlace(slot->transform().position());
        table->slot = slot->gameObject().handle();
    }
    if (ProceduralTable* cell = cellObject ? cellObject->GetComponent<ProceduralTable>() : nullptr)
        cell->unlocked = true;
    // Sets hasKeyData as well as hiding the slot, so its Update keeps it hidden. Hide comes
    // afterwards because it clears dialog->slot.
    slot->DisableBecauseBought();
    dialog->Hide();
    const sa::Vec3 at = transform().position();
    Player::AddtXP(4, at, true, true);
    Player::Increase(TableKeys::kTotalTables, 1);
    // Popularity grows with the level the table requires: a level 3 table gives 1500.
    Player::AddtPopularity(level * 500, at, true, true, true);
    SpellOres();
}

}  // namespace game
