/*
 * Credits the meteor defence's daily earnings to a stored pot and pays it out on request. The
 * calendar's day event drives the credit, Withdraw empties both the pot and the paid defence
 * count, and Update copies the two stored values to the labels.
 */
#include "game/agency/services/ASMeteorDefense.h"

#include <string>

#include "engine/ui/Label.h"
#include "game/agency/services/ServiceEarnings.h"
#include "game/agency/services/ServiceKeys.h"
#include "game/core/calendar/DateEventHandler.h"
#include "game/core/signals/MissionSignal.h"
#include "game/core/store/Player.h"
#include "game/core/translation/Translation.h"

namespace game {

std::int64_t ASMeteorDefense::GetAmountPerDay() {
    // Three counted defences earn 4500 a day, or 5100 with the upgrade, and earn it again each day
    // until a withdrawal.
    return ServiceEarnings::DefensePerDay(Player::Get(ServiceKeys::kMeteorDefenses),
                                          Player::IsUnlocked(ServiceKeys::kGreaterDefenseRevenue));
}

void ASMeteorDefense::IncreaseWithdrawValue() {
    Player::Set(ServiceKeys::kDefenseWithdraw,
                ServiceEarnings::Credit(Player::Get(ServiceKeys::kDefenseWithdraw), GetAmountPerDay()));
}

void ASMeteorDefense::Withdraw() {
    const std::int32_t pot = Player::Get(ServiceKeys::kDefenseWithdraw);
    // Returning here also keeps the defence count, so defences that have not yet earned anything
    // are not wiped.
    if (pot <= 0) return;
    Player::AddtMoney(pot, transform().position(), true, true);
    Player::Set(ServiceKeys::kDefenseWithdraw, 0);
    // Only the pay count: the total of every meteor defended is kept apart for the missions.
    Player::Set(ServiceKeys::kMeteorDefenses, 0);
    MissionSignal::TryAndUnlockOne(ServiceKeys::kFirstWithdraw);
}

void ASMeteorDefense::Start() {
    if (DateEventHandler* calendar = DateEventHandler::GetDateEventHandler()) {
        // The listener outlives this component in the calendar; the handle check then stops the
        // credit.
        sa::Handle<ASMeteorDefense> self(this);
        calendar->eventPerDay.AddListener([self] {
            if (self.get()) IncreaseWithdrawValue();
        });
    }
}

void ASMeteorDefense::Update(float /*dt*/) {
    if (sa::Label* l = valueForWithdraw.get()) l->SetText(std::to_string(Player::Get(ServiceKeys::kDefenseWithdraw)));
    if (sa::Label* l = defenses.get())
        l->SetText("<color=red>" + std::to_string(Player::Get(ServiceKeys::kMeteorDefenses)) + "</color> " +
                   Translation::Translate("defenses"));
}

}  // namespace game
