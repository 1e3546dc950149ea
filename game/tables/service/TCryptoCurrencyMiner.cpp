/*
 * Turns energy into coins on a timer and counts them for the missions. CycleCheck refreshes
 * multiplier, the figure label and the cycle length at each check, then calls Action when counter
 * reaches maxTime. Action pays out the multiplier that CycleCheck last stored, so the label and
 * the payout agree.
 */
#include "game/tables/service/TCryptoCurrencyMiner.h"

#include <algorithm>

#include "game/core/store/Player.h"
#include "game/tables/TableKeys.h"

namespace game {

TCryptoCurrencyMiner::TCryptoCurrencyMiner() : ServiceTable(60.f) {
    // Set in the constructor so that the scene's kind builder already finds it when it asks
    // whether to add a label.
    wantsFigureLabel = true;
}

void TCryptoCurrencyMiner::InitialActions(sa::Json::Value& initialJson) {
    InjectAll({MakeUpgrade(kEnergy, 50, 5, 0, 30, 0, 1.4f), MakeUpgrade(kCPU, 350, 1, 1, 5, 1, 1.4f),
               MakeUpgrade(kGPU, 300, 20, 10, 100, 10, 1.4f), MakeUpgrade(kBonus, 100, 1, 1, 6, 1, 1.4f)},
              initialJson);
}

void TCryptoCurrencyMiner::KindStart() {
    updateTimer.AddListener([this] { CycleCheck(); });
}

void TCryptoCurrencyMiner::CycleCheck() {
    UpdateProgressBar(counter, maxTime);
    // A level below "GPU"'s floor (a damaged store) still mines a coin.
    multiplier = std::max<std::int32_t>(1, GetUpgradeValueOnly(kGPU) / 10);
    // Done before the time check, so the label follows a "GPU" purchase without waiting for the
    // cycle to end. A level of 30 shows 30 / 10 = 3.
    SetFigure(multiplier);
    maxTime = CycleSeconds(60, GetUpgradeValueOnly(kCPU));
    if (counter < maxTime) return;
    Action();
    counter = 0.f;
}

void TCryptoCurrencyMiner::Action() {
    ConsumeEnergy(GetUpgradeValueOnly(kEnergy));
    // Coins and statistic must rise by the same multiplier, or the missions would drift from what
    // was mined.
    Player::AddBitcoin(ProgressPosition(), multiplier, true, false);
    CountStatistic(TableKeys::kMinedCryptocurrency.name().c_str(), multiplier);
    Player::AddtXP(2, ProgressPosition(), true, IsOnScreen());
    const std::int32_t c = GetUpgradeValueOnly(kBonus);
    Player::SpawnXP(BubblePlace(), 1.f, 6 * c, gameObject());
    Player::SpawnPopularity(BubblePlace(), 1.f, 200 * c, gameObject());
    Player::SpawnMoney(BubblePlace(), 1.f, 20 * c, gameObject());
}

// Ascending, as the missions are unlocked in list order: a total of 60 has reached 10, 20 and 50.
const ServiceTable::Thresholds& TCryptoCurrencyMiner::MissionThresholds() {
    static const Thresholds kThresholds{{10, "get_10_crypto"},         {20, "mine_20m_crypto"},
                                        {50, "mine_50m_crypto"},       {100, "mine_100m_crypto"},
                                        {500, "mine_500m_crypto"},     {2000, "mine_2000m_crypto"},
                                        {5000, "mine_5000m_crypto"},   {10000, "mine_10000m_crypto"}};
    return kThresholds;
}

int TCryptoCurrencyMiner::OnInitGame(sa::SceneManager& scenes) {
    // One key serves both as the statistic and as the total the missions read, so Action needs no
    // second counter.
    return RegisterOnSceneLoaded(scenes, TableKeys::kMinedCryptocurrency.name().c_str(),
                                 TableKeys::kMinedCryptocurrency, MissionThresholds());
}

}  // namespace game
