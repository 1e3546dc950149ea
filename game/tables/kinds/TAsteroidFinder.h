#pragma once
#include "game/tables/kinds/FinderTable.h"

namespace game {

// Finds asteroids of its telescope's class, one every 30 div "Efficiency" seconds.
class TAsteroidFinder : public FinderTable {
  public:
    static constexpr const char* kStatistic = TableKeys::kTotalAsteroids;
    static constexpr const char* kCount = "asteroid";  // the type whose running sold count the missions read
    static constexpr const char* kDidSellTutorial = "prop_did_sell_tutorial";

    bool canTutorial = true;  // this table may still offer the selling tutorial

    TAsteroidFinder();
    std::string TypeName() const override { return "TAsteroidFinder"; }

    void Action(std::int32_t doubleDiscovery) override;

    static const Thresholds& MissionThresholds();
    static int OnInitGame(sa::SceneManager& scenes);

  protected:
    void Rewards(std::int32_t bonus) override;

  private:
    void OfferSellingTutorial();
};

}  // namespace game
