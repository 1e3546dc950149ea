#pragma once
#include <cstdint>
#include <string_view>

#include "engine/util/Vec2.h"

namespace scenes {

// The places on the agency map's southern lawn, built by their own parts as "AgencyMap/<object>".
struct MapPlace {
    const char* object;
    const char* name;  // in English; shown translated
    sa::Vec2 at;       // world units
    std::int32_t level;  // the player level it opens at; 1: open from the start
};

// Early-game places stay open: the launch site (its test flights cost nothing) and the arcade (its
// games pay a little money). The others open one after another as the first floors fill, each by the
// level at which what it sells starts to make sense: ready-made rockets, then the corporations (from
// 20,000) and the office's first upgrade (level 3), then the services, which earn from satellites in
// orbit and the meteor defence.
inline constexpr MapPlace kMapPlaces[] = {
    {"LaunchSite", "Launch site", {-2.6f, -6.8f}, 1},
    {"RocketPad", "Rocket pad", {2.6f, -6.8f}, 2},
    {"Town", "Corporate town", {-2.6f, -10.3f}, 3},
    {"Arcade", "Arcade", {2.6f, -10.3f}, 1},
    {"Services", "Agency services", {-2.6f, -13.8f}, 4},
    {"AgencyOffice", "Agency office", {2.6f, -13.8f}, 3},
};

const MapPlace* FindMapPlace(std::string_view object);

}  // namespace scenes
