/*
 * Runs the working cycle that the finder tables share. Each call from updateTimer lets CycleCheck
 * compare counter with the cycle length; a full cycle spends energy, hands over to the subclass's
 * Action for the discovery and then to Rewards, and starts the count again. InitialActions puts
 * the upgrades that steer this into the table's data. Apart from any table object,
 * RegisterOnSceneLoaded ties the statistics and the daily mission check to the main scene.
 */
#include "game/discoveries/CatalogueKeys.h"
#include "game/tables/TableKeys.h"
#include "game/tables/kinds/FinderTable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/calendar/DateEventHandler.h"
#include "game/core/stats/DataMiddleware.h"
#include "game/core/store/Player.h"
#include "game/core/signals/MissionSignal.h"

namespace game {

namespace {

TableUpgrade MakeUpgrade(const char* title, std::int32_t price, std::int32_t portion, std::int32_t min,
                         std::int32_t max, std::int32_t value) {
    TableUpgrade u;
    u.title = title;
    u.price = price;
    u.portion = portion;
    u.exponent = 1.4f;
    u.exponentPortion = 0.4f;
    u.min = min;
    u.max = max;
    u.value = value;
    u.newPrice = price;
    return u;
}

}  // namespace

// maxTime starts at the full base because CycleCheck draws the progress bar before it first works
// out a length.
FinderTable::FinderTable(std::int32_t baseSeconds, UpgradePrices prices)
    : maxTime(static_cast<float>(baseSeconds)), baseSeconds_(baseSeconds), prices_(prices) {}

void FinderTable::InitialActions(sa::Json::Value& initialJson) {
    // InjectUpgrade writes into `data`; the document handed in is the table's own.
    (void)initialJson;
    // Energy may start at 0, but the other three start at 1: Efficiency divides the cycle, Double
    // Discovery is the number of copies and Bonus multiplies the bubbles.
    InjectUpgrade(MakeUpgrade(kEnergy, prices_.energy, prices_.energyPortion, 0, 30, 0));
    InjectUpgrade(MakeUpgrade(kEfficiency, prices_.efficiency, 1, 1, 5, 1));
    InjectUpgrade(MakeUpgrade(kDoubleDiscovery, prices_.doubleDiscovery, 2, 1, 6, 1));
    InjectUpgrade(MakeUpgrade(kBonus, prices_.bonus, 1, 1, 6, 1));
    data["class"] = 3;
    TableBehaviour::InitialActions(initialJson);
}

void FinderTable::KindStart() {
    updateTimer.AddListener([this] { CycleCheck(); });
}

void FinderTable::CycleCheck() {
    UpdateProgressBar(counter, maxTime);
    const std::int32_t efficiency = GetUpgradeValueOnly(kEfficiency);
    const std::int32_t doubleDiscovery = GetUpgradeValueOnly(kDoubleDiscovery);
    // Worked out afresh at each check, so a new level counts within the running cycle: with base
    // 30 and counter at 16, going from Efficiency 1 to 2 cuts the length to 15 and ends the cycle
    // at this check.
    maxTime = CycleSeconds(baseSeconds_, efficiency);
    if (counter < maxTime) return;
    ConsumeEnergy(GetUpgradeValueOnly(kEnergy));
    Action(doubleDiscovery);
    Rewards(GetUpgradeValueOnly(kBonus));
    counter = 0.f;
}

void FinderTable::CountDiscovery(const char* statisticKey, std::int32_t amount) {
    DataMiddleware* stats = DataMiddleware::GetDataMiddleware();
    if (!stats) {
        sa::Log::Warning(std::string("No statistics for ") + statisticKey);
        return;
    }
    stats->IncreaseInt(statisticKey, amount);
    stats->IncreaseInt(kTotalStars, amount);
}

void FinderTable::ShowDiscoveryEffect(const char* effect, float scale, const std::string& sprite) {
    if (!IsOnScreen()) return;
    sa::GameObject* fx =
        sa::Templates::Default().Instantiate(world(), effect, nullptr, transform().position());
    if (!fx) return;
    fx->transform().SetLocalScale(sa::Vec3{scale, scale, scale});
    sa::GameObject* picture = fx->child(0);
    // An empty sprite name leaves the picture that the effect template came with.
    if (auto* r = picture && !sprite.empty() ? picture->GetComponent<sa::SpriteRenderer>() : nullptr)
        r->SetSprite(std::string_view(sprite));
}

sa::Vec2 FinderTable::BubblePlace() const {
    const sa::Vec3 p = transform().position();
    return sa::Vec2{p.x, p.y};
}

// The thresholds must be in ascending order, as the loop stops at the first one not reached: with
// goals 2, 20 and 100, a count of 25 tries the first two missions and stops at 100.
void FinderTable::CheckCollectionMissions(const char* countKey, const Thresholds& thresholds) {
    const std::int32_t n = Player::Get(CatalogueKeys::SoldTotal(countKey));
    for (const auto& [threshold, mission] : thresholds) {
        if (n < threshold) break;
        MissionSignal::TryAndUnlockOne(mission);
    }
}

int FinderTable::RegisterOnSceneLoaded(sa::SceneManager& scenes, const char* statisticKey,
                                       const char* countKey, const Thresholds& thresholds) {
    // The handler outlives this call, so it holds its own copy of the thresholds; the two keys
    // stay bare pointers and must point to text that lasts.
    return scenes.AddLoadedHandler([statisticKey, countKey, thresholds](const std::string& scene) {
        if (scene != kSceneName) return;
        if (DataMiddleware* stats = DataMiddleware::GetDataMiddleware()) {
            stats->AddDataReceiver(statisticKey);
            stats->AddDataReceiver(kTotalStars);
        } else {
            sa::Log::Warning(std::string("No statistics to register ") + statisticKey);
        }
        if (DateEventHandler* calendar = DateEventHandler::GetDateEventHandler())
            calendar->eventPerDay.AddListener(
                [countKey, thresholds] { CheckCollectionMissions(countKey, thresholds); });
        else
            sa::Log::Warning(std::string("No calendar for the daily check of ") + countKey);
    });
}

}  // namespace game
