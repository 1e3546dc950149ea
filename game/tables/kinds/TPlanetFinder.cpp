/*
 * Stores one planet per cycle, its class drawn at random within limits set by the telescope's
 * class, and shows the planet's own sprite in the effect. Direct experience is paid in Action and
 * grows with the copies, while the bubbles in Rewards grow with the Bonus level.
 */
#include "game/tables/kinds/TPlanetFinder.h"

#include "engine/core/GameObject.h"
#include "engine/util/Random.h"
#include "game/core/store/Player.h"
#include "game/discoveries/StarCatalogue.h"
#include "game/discoveries/StarEntity2.h"

namespace game {

TPlanetFinder::TPlanetFinder() : FinderTable(60, {50, 10, 60, 500, 50}) {}

int TPlanetFinder::RandomClass(int baseClass) {
    return RandomClass(baseClass, sa::Random::Default());
}

// Lower numbers are the better classes. With the upper bound left out, as the limit of two classes
// below requires, class 0 draws 0 to 2, class 1 draws 1 or 2 and class 2 draws 2 or 3; any other
// value gives 3.
int TPlanetFinder::RandomClass(int baseClass, sa::Random& random) {
    switch (baseClass) {
        case 0:
            return random.Range(0, 3);
        case 1:
            return random.Range(1, 3);
        case 2:
            return random.Range(2, 4);
        default:
            return 3;
    }
}

void TPlanetFinder::Action(std::int32_t doubleDiscovery) {
    const StarEntity2 entity(StarEntity2::GetRandomName(), RandomClass(GetParamFromDataAsInt("class")),
                             "planet");
    ShowDiscoveryEffect("PlanetDiscovery", 1.f, entity.GetSpriteName());
    StarCatalogue::SaveStarLiteMethod2(entity.name, entity, doubleDiscovery);
    // With 3 copies this gives 6 experience, and the planet and total statistics each rise by 3.
    Player::AddtXP(2 * doubleDiscovery, ProgressPosition(), true, IsOnScreen());
    CountDiscovery(kStatistic, doubleDiscovery);
}

void TPlanetFinder::Rewards(std::int32_t bonus) {
    Player::SpawnXP(BubblePlace(), 1.f, 2 * bonus, gameObject());
    Player::SpawnPopularity(BubblePlace(), 1.f, 40 * bonus, gameObject());
    Player::SpawnMoney(BubblePlace(), 1.f, 15 * bonus, gameObject());
}

const FinderTable::Thresholds& TPlanetFinder::MissionThresholds() {
    static const Thresholds kThresholds{{2, "collected_2_planets"},
                                        {20, "collected_20_planets"},
                                        {100, "collected_100_planets"},
                                        {500, "collected_500_planets"},
                                        {500000, "collected_500000_planets"}};
    return kThresholds;
}

int TPlanetFinder::OnInitGame(sa::SceneManager& scenes) {
    return RegisterOnSceneLoaded(scenes, kStatistic, kCount, MissionThresholds());
}

}  // namespace game
