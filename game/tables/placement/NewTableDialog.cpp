/*
 * Sells a fixed table through a panel. Show notes the table, its id and its price for the purchase
 * that follows. The buy button only unlocks the id for the noted price, while BuyTableType takes
 * type and price from its caller, stores the table's record and, once paid, activates the table
 * and opens the earn panel. Hide just switches the panel off, so the noted table stays set.
 */
#include "game/tables/placement/NewTableDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/core/store/Player.h"
#include "game/tables/framework/Table.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/ui/Image.h"
#include "game/core/economy/IBuySound.h"
#include "game/presentation/effects/SubtractMoney.h"
#include "game/discoveries/TableCounts.h"
#include "game/tables/TableKeys.h"
#include "game/tables/framework/SingleTableStore.h"
#include "game/tables/framework/TableData.h"

namespace game {

NewTableDialog* NewTableDialog::Find(sa::World& world) {
    return world.FindObjectOfType<NewTableDialog>(true);
}

void NewTableDialog::Start() {
    if (sa::Button* b = buyButton.get())
        b->onClick.AddListener([this] {
            // The price and id of the table shown now, not of the one the panel first opened for.
            if (targetTableID.empty()) return;
            // Copied so that the callback unlocks the table the price was taken for, even if Show
            // moves the panel on to another one before it runs.
            const std::string id = targetTableID;
            Player::Transaction(price_, [id] { Player::UnlockItem(id); }, {});
        });
    if (sa::Button* b = closeButton.get()) b->onClick.AddListener([this] { Hide(); });
}

void NewTableDialog::Show(Table& table, std::int32_t price) {
    targetTable = sa::Handle<Table>(&table);
    targetTableID = table.id;
    price_ = price;
    if (sa::Label* l = priceText.get()) l->SetText(Player::FormatNumber(price));
    if (sa::Animator* a = animator.get()) a->SetTrigger("Open");
    if (sa::GameObject* panel = dialogObject.get()) panel->SetActive(true);
}

bool NewTableDialog::BuyTableType(const std::string& type, std::int32_t price) {
    if (targetTableID.empty()) return false;
    const std::string id = targetTableID;
    const bool ok = Player::UnlockItem(id, price);
    sa::Log::Info(std::string("Buy: ") + (ok ? "True" : "False"));
    sa::Json::Value plain = sa::Json::Value::object();
    plain["type"] = type;
    // Two records are written for the same id: this small one with just the type, and the full
    // TableData below.
    Player::Set(TableKeys::kData.For(id), sa::Json::Write(plain));
    SingleTableStore::SaveTableData(id, TableData(id, 0.f, type, 6, 2, TableUpgrades{}));
    if (ok) {
        // The handle may have gone empty since Show; the purchase still counts and only the steps
        // on the table itself are skipped.
        if (Table* t = targetTable.get()) {
            t->CreateFindingPlanetTimer();
            t->gameObject().SetActive(true);
        }
        if (SubtractMoney* cost = SubtractMoney::GetSubtractMoney()) cost->Subtract(price);
        TableCounts::IncreaseTableCountForType(type);
        Hide();
        if (sa::Image* icon = earnIcon.get()) {
            // Using find() rather than [] avoids adding an empty entry for a type without a
            // picture; the icon then keeps its former one.
            const auto picture = typeIcons.find(type);
            if (picture != typeIcons.end()) icon->SetSprite(picture->second);
        }
        if (sa::GameObject* earn = earnPanel.get()) earn->SetActive(true);
        if (auto* sound = world().services().Get<IBuySound>()) sound->PlayBuySound();
        Player::AddtXP(1, sa::Screen::center(), true, true);
    } else {
        Player::WarnNotEnough();
    }
    sa::Log::Info("Money: " + std::to_string(Player::GetMoney()));
    return ok;
}

void NewTableDialog::Hide() {
    if (sa::GameObject* panel = dialogObject.get()) panel->SetActive(false);
}

}  // namespace game
