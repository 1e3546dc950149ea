/*
 * Shared groundwork for tables that show a number, feed statistics and unlock missions. InjectAll
 * hands the upgrades to the base class, Start attaches an optional figure label that SetFigure
 * then updates, and CountStatistic adds to a named counter. RegisterOnSceneLoaded hooks the scene
 * load, and from there the calendar's daily event, to CheckMissions.
 */
#include "game/tables/service/ServiceTable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include <fmt/format.h>
#include "game/core/calendar/DateEventHandler.h"
#include "game/core/signals/MissionSignal.h"
#include "game/core/stats/DataMiddleware.h"
#include "game/core/store/Player.h"
#include "game/presentation/visibility/FollowScreenInWorld.h"
#include "game/tables/framework/TableProperties.h"

namespace game {

// Fills in an upgrade at its starting state: newPrice begins equal to price, and exponentPortion
// is 0.4 for each upgrade made here.
TableBehaviour::Upgrade ServiceTable::MakeUpgrade(const char* title, std::int32_t price, std::int32_t portion,
                                                  std::int32_t min, std::int32_t max, std::int32_t value,
                                                  float exponent) {
    Upgrade u;
    u.title = title;
    u.price = price;
    u.portion = portion;
    u.exponent = exponent;
    u.exponentPortion = 0.4f;
    u.min = min;
    u.max = max;
    u.value = value;
    u.newPrice = price;
    return u;
}

// The upgrades and the class number are in place before the base InitialActions runs; keep that
// order, since the base call works on the same table.
void ServiceTable::InjectAll(const std::vector<Upgrade>& upgrades, sa::Json::Value& initialJson) {
    for (const Upgrade& u : upgrades) InjectUpgrade(u);
    data["class"] = 3;
    TableBehaviour::InitialActions(initialJson);
}

void ServiceTable::Start() {
    TableBehaviour::Start();
    // Does nothing for tables that want no figure, or when a label is already set, so a second box
    // is not made.
    if (!wantsFigureLabel || figureLabel) return;
    // The figure rides on the table's own screen layer, beside its details strip.
    TableProperties* details = tableProperties.get();
    sa::GameObject* layer = details ? details->gameObject().parent() : nullptr;
    sa::GameObject* box = sa::Templates::Default().Instantiate(world(), "TableFigure", layer);
    if (!box) return;
    if (auto* follow = box->AddComponent<FollowScreenInWorld>()) {
        follow->target = gameObject().handle();
        follow->immediate = true;
    }
    sa::GameObject* text = box->Find("Value");
    if (auto* label = text ? text->GetComponent<sa::Label>() : nullptr) figureLabel = sa::Handle<sa::Label>(label);
}

// Rewrites the text only when the number changes. A value given before the label exists is not
// recorded as shown, so passing it again later still draws it.
void ServiceTable::SetFigure(std::int64_t value) {
    sa::Label* label = figureLabel.get();
    if (!label || value == shownFigure_) return;
    shownFigure_ = value;
    label->SetText(fmt::format("{}", value));
}

sa::Vec2 ServiceTable::BubblePlace() const {
    const sa::Vec3 p = transform().position();
    return sa::Vec2{p.x, p.y};
}

// Without a statistics object the amount is dropped and only a warning is logged.
void ServiceTable::CountStatistic(const char* key, std::int32_t amount) {
    if (DataMiddleware* stats = DataMiddleware::GetDataMiddleware())
        stats->IncreaseInt(key, amount);
    else
        sa::Log::Warning(std::string("No statistics for ") + key);
}

void ServiceTable::CheckMissions(const Key<std::int32_t>& total, const Thresholds& thresholds) {
    const std::int32_t n = Player::Get(total);
    for (const auto& [threshold, mission] : thresholds) {
        // Thresholds must be in ascending order, since the loop stops at the first one not
        // reached. With 10, 50 and 100 and a total of 60, the missions for 10 and 50 are tried and
        // the loop ends at 100. Missions already passed are tried again on each check.
        if (n < threshold) break;
        MissionSignal::TryAndUnlockOne(mission);
    }
}

int ServiceTable::RegisterOnSceneLoaded(sa::SceneManager& scenes, const char* statisticKey,
                                        const Key<std::int32_t>& total, const Thresholds& thresholds) {
    // The thresholds are copied into the handler, but total is held by reference and statisticKey
    // as a bare pointer, so both must outlive the handler and the daily listener; static keys and
    // string literals do.
    return scenes.AddLoadedHandler([statisticKey, &total, thresholds](const std::string& scene) {
        if (scene != kSceneName) return;
        if (DataMiddleware* stats = DataMiddleware::GetDataMiddleware())
            stats->AddDataReceiver(statisticKey);
        else
            sa::Log::Warning(std::string("No statistics to register ") + statisticKey);
        if (DateEventHandler* calendar = DateEventHandler::GetDateEventHandler())
            calendar->eventPerDay.AddListener([&total, thresholds] { CheckMissions(total, thresholds); });
        else
            sa::Log::Warning(std::string("No calendar for the daily check of ") + statisticKey);
    });
}

}  // namespace game
