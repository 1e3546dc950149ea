/*
 * The panel's foot polls the store instead of being told of changes: Refresh works out the total,
 * the ore figures and the state of both buttons together. It runs at the start, when the panel is
 * shown again, right after a click on either button and whenever refreshSeconds have passed.
 */
#include "game/discoveries/ui/SellAllSummary.h"

#include "engine/ui/Label.h"
#include "game/core/store/Player.h"
#include "game/presentation/buttons/PressButton.h"
#include "game/discoveries/ui/ClassSale.h"
#include "game/discoveries/ui/OreStock.h"

namespace game {

void SellAllSummary::Start() {
    // The listeners hold a handle instead of `this` and look it up after the sale, so a component
    // destroyed in the meantime is not touched.
    sa::Handle<SellAllSummary> self(this);
    if (PressButton* b = sellAll.get()) {
        b->onClick.AddListener([self] {
            ClassSale::SellEverything();
            if (SellAllSummary* s = self.get()) s->Refresh();
        });
    }
    if (PressButton* b = sellOres.get()) {
        b->onClick.AddListener([self] {
            OreStock::SellAll();
            if (SellAllSummary* s = self.get()) s->Refresh();
        });
    }
    Refresh();
}

void SellAllSummary::OnEnable() {
    // Does nothing before Start has run, which makes the first refresh itself.
    if (started()) Refresh();
}

void SellAllSummary::Update(float dt) {
    sinceRefresh_ += dt;
    if (sinceRefresh_ >= refreshSeconds) Refresh();
}

void SellAllSummary::Refresh() {
    sinceRefresh_ = 0.f;
    const std::int64_t value = ClassSale::EverythingValue();
    if (sa::Label* l = total.get()) l->SetText(Player::FormatNumber(value));
    const std::int64_t ores = OreStock::Count();
    bool anything = ores > 0;
    for (const char* type : ClassSale::kTypes) {
        // The scan is skipped when ores are in stock and ends at the first class with something to
        // sell.
        for (int c = 0; c < ClassSale::kClasses && !anything; ++c)
            anything = ClassSale::HasSomethingToSell(type, c);
    }
    if (PressButton* b = sellAll.get()) b->enabled = anything;
    if (sa::Label* l = oreCount.get()) l->SetText(Player::FormatNumber(ores));
    if (sa::Label* l = oreValue.get()) l->SetText(Player::FormatNumber(OreStock::Value()));
    if (PressButton* b = sellOres.get()) b->enabled = ores > 0;
}

}  // namespace game
