#pragma once
#include "game/tables/kinds/FinderTable.h"

namespace game {

// Finds galaxies of its telescope's class, one every 120 div "Efficiency" seconds.
class TGalaxyFinder : public FinderTable {
  public:
    static constexpr const char* kStatistic = TableKeys::kTotalGalaxies;
    static constexpr const char* kCount = "galaxy";  // the type whose running sold count the missions read

    TGalaxyFinder();
    std::string TypeName() const override { return "TGalaxyFinder"; }

    void Action(std::int32_t doubleDiscovery) override;

    static const Thresholds& MissionThresholds();
    static int OnInitGame(sa::SceneManager& scenes);

  protected:
    void Rewards(std::int32_t bonus) override;
};

}  // namespace game
