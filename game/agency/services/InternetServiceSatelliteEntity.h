#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/util/Json.h"

namespace sa {
class Random;
}

namespace game {

// One internet satellite in orbit: its id ("Satellite-" + a number) and its signal range, 1 to kMaxRange.
// Stored as {"id": string, "signalRange": number} under the satellite's own id.
class InternetServiceSatelliteEntity {
  public:
    static constexpr std::int32_t kMaxRange = 15;

    std::string id;
    std::int32_t signalRange = 1;

    sa::Json::Value ToJson() const;
    // The stored text.
    std::string ToString() const;
    // A record of other text (not JSON, not an object) reads as a fresh satellite with no id; a range
    // outside 1..kMaxRange reads as 1, with a log line each.
    static InternetServiceSatelliteEntity FromJson(std::string_view json);

    // Every stored satellite, in the order of the id list. An id whose record is missing or damaged
    // still counts as a satellite of range 1 under that id, so an upgrade stores it whole again.
    static std::vector<InternetServiceSatelliteEntity> GetInternetServiceSatelliteEntities();
    // Stores the record under its id.
    void Save() const;
    // A new satellite of range 1: its id is "Satellite-" + the number of satellites before it + a
    // random number from 1111 to 9998; it joins the id list and is stored.
    static InternetServiceSatelliteEntity LaunchNew(sa::Random& random);
};

}  // namespace game
