/*
 * Earns popularity on a timer from three upgrade levels. CycleCheck turns the levels into
 * adQuality, adHighlight and multiplier, shows the resulting figure and calls Action when counter
 * reaches maxTime. PopularityPerCycle is the one formula behind both the label and the payout, so
 * they cannot disagree.
 */
#include "game/tables/service/TPromoter.h"

#include "engine/util/FloatMath.h"
#include "game/core/store/Player.h"

namespace game {

TPromoter::TPromoter() : ServiceTable(60.f) {
    wantsFigureLabel = true;
}

void TPromoter::InitialActions(sa::Json::Value& initialJson) {
    InjectAll({MakeUpgrade(kEnergy, 50, 5, 0, 30, 0, 1.4f), MakeUpgrade(kSpeed, 400, 1, 1, 5, 1, 1.8f),
               MakeUpgrade(kQuality, 500, 20, 1, 100, 1, 3.4f), MakeUpgrade(kHighlight, 500, 20, 1, 100, 1, 3.4f),
               MakeUpgrade(kMultiplier, 800, 1, 1, 3, 1, 3.4f), MakeUpgrade(kBonus, 60, 1, 1, 6, 1, 1.4f)},
              initialJson);
}

void TPromoter::KindStart() {
    updateTimer.AddListener([this] { CycleCheck(); });
}

std::int64_t TPromoter::PopularityPerCycle() const {
    // Widening the first operand of the sum and of the product keeps both in 64 bits. Starting
    // levels give 1 * (50 + 50) = 100.
    return std::int64_t{multiplier} * (std::int64_t{adQuality} + adHighlight);
}

void TPromoter::CycleCheck() {
    UpdateProgressBar(counter, maxTime);
    // Saturated: a damaged level must not wrap the figures negative.
    adQuality = sa::FloatMath::SaturateToInt32(std::int64_t{50} * GetUpgradeValueOnly(kQuality));
    // The product is formed in 64 bits and only then cut to range; level 21 gives 50 * 21 = 1050.
    adHighlight = sa::FloatMath::SaturateToInt32(std::int64_t{50} * GetUpgradeValueOnly(kHighlight));
    multiplier = GetUpgradeValueOnly(kMultiplier);
    SetFigure(PopularityPerCycle());
    maxTime = CycleSeconds(60, GetUpgradeValueOnly(kSpeed));
    if (counter < maxTime) return;
    Action();
    counter = 0.f;
}

void TPromoter::Action() {
    ConsumeEnergy(GetUpgradeValueOnly(kEnergy));
    // The payout is narrowed to 32 bits here, so it is saturated once more after the
    // multiplication.
    Player::AddtPopularity(sa::FloatMath::SaturateToInt32(PopularityPerCycle()), ProgressPosition(), true, true,
                           IsOnScreen());
    Player::AddtXP(2, ProgressPosition(), true, IsOnScreen());
    const std::int32_t c = GetUpgradeValueOnly(kBonus);
    Player::SpawnXP(BubblePlace(), 1.f, 6 * c, gameObject());
    Player::SpawnPopularity(BubblePlace(), 1.f, 100 * c, gameObject());
    Player::SpawnMoney(BubblePlace(), 1.f, 25 * c, gameObject());
}

}  // namespace game
