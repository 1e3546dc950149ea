/*
 * Repeats a timed defence that needs an unlocked service, and feeds two figures with the result.
 * CycleCheck runs on the update timer, keeps the sign in step with the service and, when counter
 * reaches maxTime, calls Action and then gives the bonus rewards. Action raises a statistic and a
 * separate running total by the same amount. OnInitGame ties both to the scene load, where the
 * total is compared with the mission thresholds.
 */
#include "game/tables/service/TAntiAsteroid.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "game/core/store/Player.h"
#include "game/tables/TableKeys.h"

namespace game {

TAntiAsteroid::TAntiAsteroid() : ServiceTable(30.f) {}

void TAntiAsteroid::InitialActions(sa::Json::Value& initialJson) {
    InjectAll({MakeUpgrade(kEnergy, 50, 10, 0, 30, 0, 1.4f), MakeUpgrade(kEfficiency, 6000, 1, 1, 5, 1, 1.4f),
               MakeUpgrade(kDoubleDiscovery, 6000, 1, 1, 6, 1, 1.4f), MakeUpgrade(kBonus, 30, 1, 1, 6, 1, 1.4f)},
              initialJson);
}

bool TAntiAsteroid::HasService() {
    return Player::IsUnlocked(TableKeys::kMeteorDefenseService);
}

void TAntiAsteroid::KindStart() {
    updateTimer.AddListener([this] { CycleCheck(); });
}

// The service is looked up again at each check, so unlocking it takes effect while the table is
// running.
void TAntiAsteroid::CycleCheck() {
    const bool service = HasService();
    // The sign must show the opposite of the service, so equal states mean it is out of date:
    // service true and sign active leads to SetActive(false). SetActive is skipped when nothing
    // changed.
    if (sa::GameObject* sign = requireService.get(); sign && sign->activeSelf() == service) sign->SetActive(!service);
    UpdateProgressBar(counter, maxTime);
    maxTime = CycleSeconds(30, GetUpgradeValueOnly(kEfficiency));
    if (counter < maxTime) return;
    // Action returns early without the service, and the cycle still ends normally below.
    Action(GetUpgradeValueOnly(kDoubleDiscovery));
    // The bubbles and experience come also while the service is missing.
    const std::int32_t c = GetUpgradeValueOnly(kBonus);
    Player::SpawnXP(BubblePlace(), 1.f, 4 * c, gameObject());
    Player::SpawnPopularity(BubblePlace(), 1.f, 100 * c, gameObject());
    Player::SpawnMoney(BubblePlace(), 1.f, 30 * c, gameObject());
    Player::AddtXP(1, ProgressPosition(), true, IsOnScreen());
    counter = 0.f;
}

void TAntiAsteroid::Action(std::int32_t doubleDiscovery) {
    if (!HasService()) return;
    // Energy is charged per defence: Double Discovery 3 with Energy 20 consumes 60.
    ConsumeEnergy(doubleDiscovery * GetUpgradeValueOnly(kEnergy));
    if (IsOnScreen()) sa::Templates::Default().Instantiate(world(), kShotEffect, nullptr, transform().position());
    // The service's pay counter (emptied at each withdrawal) and the running total the missions read.
    CountStatistic(TableKeys::kMeteorDefenses.name().c_str(), doubleDiscovery);
    Player::AddIntClamped(TableKeys::kMeteorDefensesTotal, doubleDiscovery);
}

// Kept in ascending order because missions are unlocked in list order; a total of 45 has reached
// 10, 20 and 40.
const ServiceTable::Thresholds& TAntiAsteroid::MissionThresholds() {
    static const Thresholds kThresholds{
        {10, "buy_defend_10_asteroid"},     {20, "buy_defend_20_asteroid"},   {40, "buy_defend_40_asteroid"},
        {80, "buy_defend_80_asteroid"},     {200, "buy_defend_200_asteroid"}, {500, "buy_defend_500_asteroid"},
        {1000, "buy_defend_1000_asteroid"}, {5000, "buy_defend_5000_asteroid"}, {10000, "buy_defend_10000_asteroid"}};
    return kThresholds;
}

int TAntiAsteroid::OnInitGame(sa::SceneManager& scenes) {
    // The missions get the total, not the statistic, because a withdrawal empties the statistic
    // and would take back progress.
    return RegisterOnSceneLoaded(scenes, TableKeys::kMeteorDefenses.name().c_str(), TableKeys::kMeteorDefensesTotal,
                                 MissionThresholds());
}

}  // namespace game
