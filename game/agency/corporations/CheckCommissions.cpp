/*
 * Collects the commissions of the owned corporations in one stored pot and pays it out on request.
 * Check adds a round of commissions, Withdraw moves the pot to the player's money and empties it,
 * and Update keeps the two labels in step with the stored sum.
 */
#include "game/agency/corporations/CheckCommissions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "engine/util/TextUtil.h"
#include "game/agency/corporations/CorporationKeys.h"
#include "game/agency/corporations/CorporationRules.h"
#include "game/core/store/Player.h"
#include "game/core/translation/Translation.h"
#include "game/presentation/effects/ScreenPlacement.h"

namespace game {

// The found object is remembered and searched for again only when its handle has gone dead;
// without a current world the result is null.
CheckCommissions* CheckCommissions::GetCheckCommissions() {
    if (CheckCommissions* c = instance_.get()) return c;
    sa::World* world = sa::World::Current();
    CheckCommissions* found = world ? world->FindObjectOfType<CheckCommissions>(true) : nullptr;
    instance_ = sa::Handle<CheckCommissions>(found);
    return found;
}

void CheckCommissions::Check() {
    for (const Corporation& c : corporations) {
        if (!Player::IsUnlocked(c.id)) continue;
        // The pot is read afresh for each corporation, so every commission is added to the ones
        // before it.
        Player::Set(CorporationKeys::kRevenue,
                    CorporationRules::PotAfter(Player::Get(CorporationKeys::kRevenue), GetComissionUsingPercentual(c.id)));
    }
}

void CheckCommissions::Withdraw() {
    const std::int32_t pot = Player::Get(CorporationKeys::kRevenue);
    // An empty pot stops here, so there is no payment or coin effect for nothing.
    if (pot <= 0) return;
    // The coins fly from the withdraw button, else from the screen's centre.
    sa::Vec3 at = sa::Screen::center();
    if (const sa::GameObject* button = buttonWithdraw.get())
        if (const auto centre = ScreenPlacement::CentreOf(*button)) at = {centre->x, centre->y, 0.f};
    Player::AddtMoney(pot, at, true, true);
    Player::Set(CorporationKeys::kRevenue, 0);
}

std::int32_t CheckCommissions::GetComissionUsingPercentual(std::string_view id) const {
    const Corporation* c = FindCorporation(id);
    // An unknown id earns zero rather than failing.
    if (!c) return 0;
    return CorporationRules::Commission(c->commission, Player::Get(CorporationKeys::kCommissionLevel.For(id)));
}

const Corporation* CheckCommissions::FindCorporation(std::string_view id) const {
    for (const Corporation& c : corporations)
        if (c.id == id) return &c;
    return nullptr;
}

// A stored plot counts only while its corporation is unlocked, so a slot value left by one that is
// not owned does not block the plot.
bool CheckCommissions::PlotTaken(std::string_view slotId) const {
    for (const Corporation& c : corporations)
        if (Player::IsUnlocked(c.id) && Player::Get(CorporationKeys::kSlot.For(c.id)) == slotId) return true;
    return false;
}

std::string CheckCommissions::RevenueLine() {
    return sa::TextUtil::FormatWith(Translation::Translate(kRevenueFormat),
                                    {std::to_string(Player::Get(CorporationKeys::kRevenue))});
}

void CheckCommissions::Update(float) {
    const std::string line = RevenueLine();
    // The text is compared first so that an unchanged label is not set again every frame.
    if (sa::Label* l = revenueText.get(); l && l->text() != line) l->SetText(line);
    if (sa::Label* l = floatRevenueText.get(); l && l->text() != line) l->SetText(line);
}

}  // namespace game
