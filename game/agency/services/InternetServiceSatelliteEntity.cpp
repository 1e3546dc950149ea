/*
 * Turns satellite records into stored JSON and back. The store holds a list of ids and, apart from
 * it, one record per id; reading walks the list and looks up each record, so a record whose id is
 * not listed is never loaded. Damaged text falls back to defaults instead of failing.
 */
#include "game/agency/services/InternetServiceSatelliteEntity.h"

#include "engine/core/Log.h"
#include "engine/util/Random.h"
#include "game/agency/services/ServiceKeys.h"
#include "game/core/store/Player.h"

namespace game {

sa::Json::Value InternetServiceSatelliteEntity::ToJson() const {
    sa::Json::Value j = sa::Json::Value::object();
    j["id"] = id;
    j["signalRange"] = signalRange;
    return j;
}

std::string InternetServiceSatelliteEntity::ToString() const {
    return sa::Json::Write(ToJson());
}

InternetServiceSatelliteEntity InternetServiceSatelliteEntity::FromJson(std::string_view json) {
    InternetServiceSatelliteEntity e;
    const auto doc = sa::Json::Parse(json);
    if (!doc || !doc->is_object()) {
        sa::Log::Warning("<color=red>Fail</color> a satellite record that is not a JSON object reads as a new satellite");
        return e;
    }
    e.id = sa::Json::GetString(*doc, "id");
    const std::int32_t range = sa::Json::GetInt(*doc, "signalRange", 1);
    // An out-of-range value is not clamped to the nearest limit: a stored 20 gives range 1, not
    // 15.
    if (range < 1 || range > kMaxRange) {
        sa::Log::Warning("<color=red>Fail</color> satellite " + e.id + " has signal range " + std::to_string(range) +
                         ", read as 1");
    } else {
        e.signalRange = range;
    }
    return e;
}

std::vector<InternetServiceSatelliteEntity> InternetServiceSatelliteEntity::GetInternetServiceSatelliteEntities() {
    std::vector<InternetServiceSatelliteEntity> all;
    for (const std::string& id : Player::GetStringArray(ServiceKeys::kSatelliteList)) {
        InternetServiceSatelliteEntity e = FromJson(Player::Get(ServiceKeys::kSatelliteRecord.For(id)));
        // The list's id overrides the one in the record, so a later Save writes back to the key
        // this record was read from.
        e.id = id;
        all.push_back(std::move(e));
    }
    return all;
}

void InternetServiceSatelliteEntity::Save() const {
    Player::Set(ServiceKeys::kSatelliteRecord.For(id), ToString());
}

InternetServiceSatelliteEntity InternetServiceSatelliteEntity::LaunchNew(sa::Random& random) {
    const std::size_t before = Player::GetStringArray(ServiceKeys::kSatelliteList).size();
    InternetServiceSatelliteEntity e;
    // The two numbers are joined as text: with two satellites listed and a draw of 4821, the id is
    // "Satellite-24821".
    e.id = "Satellite-" + std::to_string(before) + std::to_string(random.Range(1111, 9999));
    Player::AddToPrefStringArray(ServiceKeys::kSatelliteList, e.id);
    e.Save();
    return e;
}

}  // namespace game
