/*
 * Sells one corporation: a click checks for a free plot, takes the price, and then records the
 * purchase and puts up the building. Control runs from the press button through Buy() and the
 * transaction's callback to Bought(). The plot comes from the town dialog's shared reference, and
 * the texts come from labels beside the offer. What Bought() stores is what CorporationBuilding
 * later reads, so the keys and their order tie the two classes together.
 */
#include "game/agency/corporations/CorporationBuyButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/agency/corporations/CheckCommissions.h"
#include "game/agency/corporations/CorporationKeys.h"
#include "game/agency/corporations/CorporationRules.h"
#include "game/agency/corporations/CorporationSlot.h"
#include "game/agency/corporations/CorporationTownDialog.h"
#include "game/agency/news/News.h"
#include "game/core/signals/MissionSignal.h"
#include "game/core/store/Player.h"
#include "game/presentation/buttons/PressButton.h"

namespace game {

void CorporationBuyButton::Start() {
    // A button already assigned, as CorporationOffers does, is kept; otherwise the one on this
    // object is used.
    if (!pressButton) pressButton = sa::Handle<PressButton>(gameObject().GetComponent<PressButton>());
    sa::Handle<CorporationBuyButton> self(this);
    if (PressButton* b = pressButton.get())
        b->onClick.AddListener([self] {
            if (CorporationBuyButton* offer = self.get()) offer->Buy();
        });
}

void CorporationBuyButton::Update(float) {
    if (sa::Label* l = priceText.get()) {
        const std::string shown = Player::FormatNumber(price);
        if (l->text() != shown) l->SetText(shown);
    }
    // Checked every frame, so an offer whose corporation is already owned is disabled without a
    // call from elsewhere.
    if (PressButton* b = pressButton.get()) b->enabled = !Player::IsUnlocked(id);
}

void CorporationBuyButton::Buy() {
    if (Player::IsUnlocked(id)) return;
    // An offer bought with no free plot under it would put its building nowhere, or on another.
    CorporationTownDialog* dialog = CorporationTownDialog::reference.get();
    CorporationSlot* plot = dialog ? dialog->corporationSlot.get() : nullptr;
    const CheckCommissions* table = CheckCommissions::GetCheckCommissions();
    if (!plot || (table && table->PlotTaken(plot->SlotId()))) {
        sa::Log::Warning("<color=red>Fail</color> no free plot for " + id);
        return;
    }
    sa::Handle<CorporationBuyButton> self(this);
    Player::Transaction(price, [self] {
        if (CorporationBuyButton* offer = self.get()) offer->Bought();
    }, nullptr);
}

// Looks among the parent's children, beside this object. A missing parent, child or label gives an
// empty string.
std::string CorporationBuyButton::ChildText(const char* name) const {
    const sa::GameObject* parent = gameObject().parent();
    const sa::GameObject* child = parent ? parent->Find(name) : nullptr;
    const sa::Label* label = child ? child->GetComponent<sa::Label>() : nullptr;
    return label ? label->text() : std::string();
}

void CorporationBuyButton::Bought() {
    CorporationTownDialog* dialog = CorporationTownDialog::reference.get();
    // Fetched again, since Buy() hands no plot to the callback. Without one, neither position nor
    // slot id is stored.
    CorporationSlot* plot = dialog ? dialog->corporationSlot.get() : nullptr;
    CorporationTownDialog::MakeBuilding(id);
    Player::Set(CorporationKeys::kPurchasedPrice.For(id), price);
    const std::string title = ChildText("Title");
    Player::Set(CorporationKeys::kTitle.For(id), title);
    sa::Log::Info(CorporationKeys::kTitle.For(id).name());
    if (plot) Player::Set(CorporationKeys::kPosition.For(id), plot->transform().position());
    std::string digits;
    // Keeps digits alone and runs them together: "1,200 a day" becomes "1200", and a text without
    // digits becomes empty.
    for (char c : ChildText("Desc"))
        if (c >= '0' && c <= '9') digits += c;
    Player::Set(CorporationKeys::kCommissionText.For(id), digits);
    if (sa::Image* icon = newItemIcon.get()) icon->SetSprite(itemIcon);
    if (sa::GameObject* panel = newItemDialog.get()) panel->SetActive(true);
    // Stored before UnlockItem(), because the building looks its plot up just once, as soon as it
    // sees the corporation unlocked.
    if (plot) Player::Set(CorporationKeys::kSlot.For(id), plot->SlotId());
    Player::UnlockItem(id);
    if (News* news = News::GetNews()) news->AddAgencyNewsToQueue(kNewsFormat, {title, std::to_string(price)});
    if (dialog) dialog->Hide();
    const Key<std::int32_t> bought = CorporationKeys::kBought.Renamed(increaseKey);
    // Counted before the test, so this purchase is included: with 7 stored, it makes 8 and the
    // goal is tried.
    Player::Increase(bought, 1);
    if (Player::Get(bought) >= CorporationRules::kMissionCorporations) MissionSignal::TryAndUnlockOne("buy_11_corp");
}

}  // namespace game
