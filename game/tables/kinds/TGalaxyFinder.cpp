/*
 * Stores one galaxy of the telescope's class per cycle, in as many copies as asked, and pays with
 * all three kinds of bubble every time. Among the finders it has the longest base cycle and the
 * largest bubbles.
 */
#include "game/tables/kinds/TGalaxyFinder.h"

#include "engine/core/GameObject.h"
#include "game/core/store/Player.h"
#include "game/discoveries/StarCatalogue.h"
#include "game/discoveries/StarEntity2.h"

namespace game {

// The prices follow the order of UpgradePrices: energy 50 with portion 5, efficiency 300, double
// discovery 800, bonus 50. At the top Efficiency of 5 a cycle takes 120 div 5 = 24 seconds.
TGalaxyFinder::TGalaxyFinder() : FinderTable(120, {50, 5, 300, 800, 50}) {}

void TGalaxyFinder::Action(std::int32_t doubleDiscovery) {
    const StarEntity2 entity(StarEntity2::GetRandomName(), GetParamFromDataAsInt("class"), "galaxy");
    ShowDiscoveryEffect("GalaxyDiscovery", 1.f, {});
    StarCatalogue::SaveStarLiteMethod2(entity.name, entity, doubleDiscovery);
    CountDiscovery(kStatistic, doubleDiscovery);
}

void TGalaxyFinder::Rewards(std::int32_t bonus) {
    // At Bonus 2 the bubbles bring 6, 100 and 40; the direct experience at the end stays 3 at any
    // level.
    Player::SpawnXP(BubblePlace(), 1.f, 3 * bonus, gameObject());
    Player::SpawnPopularity(BubblePlace(), 1.f, 50 * bonus, gameObject());
    Player::SpawnMoney(BubblePlace(), 1.f, 20 * bonus, gameObject());
    Player::AddtXP(3, ProgressPosition(), true, IsOnScreen());
}

const FinderTable::Thresholds& TGalaxyFinder::MissionThresholds() {
    // The last mission's id says a million while its goal is a hundred thousand, as its text reads.
    static const Thresholds kThresholds{{2, "collected_2_galaxies"},
                                        {20, "collected_20_galaxies"},
                                        {100, "collected_100_galaxies"},
                                        {500, "collected_500_galaxies"},
                                        {100000, "collected_1000000_galaxies"}};
    return kThresholds;
}

int TGalaxyFinder::OnInitGame(sa::SceneManager& scenes) {
    return RegisterOnSceneLoaded(scenes, kStatistic, kCount, MissionThresholds());
}

}  // namespace game
