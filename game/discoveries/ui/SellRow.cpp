/*
 * Shows one class of discoveries and starts its sale. The row holds no figures of its own: Refresh
 * reads count, price and sale state anew at the start, on each later enabling, after a click and
 * on a timer, so a sale that runs on over several steps shows up as it proceeds.
 */
#include "game/discoveries/ui/SellRow.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/store/Player.h"
#include "game/presentation/buttons/PressButton.h"
#include "game/discoveries/CatalogueKeys.h"
#include "game/discoveries/StarEntity2.h"
#include "game/discoveries/ui/ClassSale.h"

namespace game {

void SellRow::Start() {
    if (PressButton* b = sell.get()) {
        sa::Handle<SellRow> self(this);
        b->onClick.AddListener([self] {
            SellRow* row = self.get();
            if (!row) return;
            // Type and class are read at the click, not when the listener is added, so later
            // changes to the row's fields count.
            ClassSale::Sell(row->type, row->classNumber);
            row->Refresh();
        });
    }
    Refresh();
}

void SellRow::OnEnable() {
    // A panel opened again shows what changed while it was shut at once.
    if (started()) Refresh();
}

void SellRow::Update(float dt) {
    sinceRefresh_ += dt;
    if (sinceRefresh_ >= refreshSeconds) Refresh();
}

void SellRow::Refresh() {
    sinceRefresh_ = 0.f;
    const std::int32_t n = Player::Get(CatalogueKeys::ClassCount(type, classNumber));
    if (sa::Label* l = count.get()) l->SetText(Player::FormatNumber(n));
    if (sa::Label* l = price.get()) {
        // The price list is looked up by the name of the count key; a class it lacks shows "-"
        // instead of a price.
        const auto unit = ClassSale::UnitPrice(CatalogueKeys::ClassCount(type, classNumber).name());
        l->SetText(unit ? Player::FormatNumber(*unit) : "-");
    }
    if (PressButton* b = sell.get()) {
        b->enabled = ClassSale::HasSomethingToSell(type, classNumber) && !ClassSale::IsRunning(type, classNumber);
    }
    // Set on each refresh, so a changed flat-earth setting shows while the panel is open.
    if (sa::Image* img = picture.get(); img && type == "planet") {
        img->SetSprite(
            StarEntity2::SpriteNameForClass(classNumber, Player::IsUnlocked("prop_setting_flat_earth")));
    }
}

}  // namespace game
