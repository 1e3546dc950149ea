/*
 * Queues the agency news for a launch, passing a planet's name as an argument; without a News
 * object, nothing is queued.
 */
#include "game/rockets/launch/LaunchNews.h"

#include "game/agency/news/News.h"

namespace game {

void LaunchNews::Satellite() {
    if (News* news = News::GetNews()) news->AddAgencyNewsToQueue(kSatellite);
}

void LaunchNews::Planet(const std::string& planetName) {
    if (News* news = News::GetNews()) news->AddAgencyNewsToQueue(kPlanet, {planetName});
}

}  // namespace game
