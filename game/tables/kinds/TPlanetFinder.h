#pragma once
#include "game/tables/kinds/FinderTable.h"

namespace sa {
class Random;
}

namespace game {

// Finds planets of a class drawn from its telescope's, one every 60 div "Efficiency" seconds.
class TPlanetFinder : public FinderTable {
  public:
    static constexpr const char* kStatistic = TableKeys::kTotalPlanets;
    static constexpr const char* kCount = "planet";  // the type whose running sold count the missions read

    TPlanetFinder();
    std::string TypeName() const override { return "TPlanetFinder"; }

    void Action(std::int32_t doubleDiscovery) override;

    // A better telescope finds planets of its class or up to two classes below.
    static int RandomClass(int baseClass);
    static int RandomClass(int baseClass, sa::Random& random);

    static const Thresholds& MissionThresholds();
    static int OnInitGame(sa::SceneManager& scenes);

  protected:
    void Rewards(std::int32_t bonus) override;
};

}  // namespace game
