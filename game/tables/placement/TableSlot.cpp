/*
 * Ties a plus sign to its fixed table and opens the new-table panel on a tap. Link runs from Awake
 * and then each frame until the table handle resolves; linked_ then keeps Set from being called
 * again.
 */
#include "game/tables/placement/TableSlot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/presentation/buttons/WorldButton.h"
#include "game/tables/framework/Table.h"
#include "game/tables/placement/NewTableDialog.h"

namespace game {

void TableSlot::Awake() {
    Link();
}

void TableSlot::Update(float) {
    Link();
}

void TableSlot::Link() {
    Table* t = table.get();
    if (linked_ || !t) return;
    linked_ = true;
    t->plus = gameObject().handle();
    t->Set();
}

void TableSlot::OnEnable() {
    // Enabled again after a hide: the tap is already there, so it is not added twice.
    if (tapAdded_) return;
    if (auto* button = gameObject().GetComponent<WorldButton>()) {
        tapAdded_ = true;
        // The listener holds a handle instead of this, so a tap that arrives after the component
        // is gone does nothing.
        sa::Handle<TableSlot> self(this);
        button->onClick.AddListener([self] {
            if (TableSlot* s = self.get()) s->OnTap();
        });
    }
}

void TableSlot::OnTap() {
    Table* t = table.get();
    if (!t) return;
    sa::Log::Info("New table dialog for " + t->id);
    if (NewTableDialog* dialog = NewTableDialog::Find(world())) dialog->Show(*t, 0);
}

}  // namespace game
