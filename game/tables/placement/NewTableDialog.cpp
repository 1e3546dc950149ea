#include "game/tables/placement/NewTableDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/core/store/Player.h"
#include "game/tables/framework/Table.h"

namespace game {

NewTableDialog* NewTableDialog::Find(sa::World& world) {
    return world.FindObjectOfType<NewTableDialog>(true);
}

void NewTableDialog::Start() {
    if (sa::Button* b = buyButton.get())
        b->onClick.AddListener([this] {
            // The price and id of the table shown now, not of the one the panel first opened for.
            if (targetTableID.empty()) return;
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

void NewTableDialog::Hide() {
    if (sa::GameObject* panel = dialogObject.get()) panel->SetActive(false);
}

}  // namespace game
