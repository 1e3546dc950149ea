#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/SceneManager.h"
#include "game/tables/TableKeys.h"
#include "game/tables/framework/TableBehaviour.h"

namespace game {

// What the three finder tables share: four upgrades, a cycle of `base` div "Efficiency" seconds, a
// discovery per cycle in "Double Discovery" copies, and a daily check of the collection missions.
class FinderTable : public TableBehaviour {
  public:
    struct UpgradePrices {
        std::int32_t energy, energyPortion, efficiency, doubleDiscovery, bonus;
    };
    using Thresholds = std::vector<std::pair<std::int32_t, const char*>>;

    float maxTime = 0.f;

    static constexpr const char* kEnergy = "Energy";
    static constexpr const char* kEfficiency = "Efficiency";
    static constexpr const char* kDoubleDiscovery = "Double Discovery";
    static constexpr const char* kBonus = "Bonus";
    static constexpr const char* kTotalStars = TableKeys::kTotalStars;
    static constexpr const char* kSceneName = "SampleScene";

    void InitialActions(sa::Json::Value& initialJson) override;

    // One discovery stored in `doubleDiscovery` copies.
    virtual void Action(std::int32_t doubleDiscovery) = 0;

    // Unlocks, in order, the missions whose threshold the running sold count of the type `countKey`
    // has reached.
    static void CheckCollectionMissions(const char* countKey, const Thresholds& thresholds);
    // Registers the kind's statistics and its daily mission check when the main scene has loaded.
    static int RegisterOnSceneLoaded(sa::SceneManager& scenes, const char* statisticKey, const char* countKey,
                                     const Thresholds& thresholds);

  protected:
    FinderTable(std::int32_t baseSeconds, UpgradePrices prices);

    void KindStart() override;
    // The bubbles and experience of one cycle, with c the "Bonus" level.
    virtual void Rewards(std::int32_t bonus) = 0;

    // Raises a statistic and "stats_total_stars".
    static void CountDiscovery(const char* statisticKey, std::int32_t amount);
    // The discovery effect at the table, when it is on screen; its child 0 shows `sprite` if given.
    void ShowDiscoveryEffect(const char* effect, float scale, const std::string& sprite);
    sa::Vec2 BubblePlace() const;

  private:
    void CycleCheck();

    std::int32_t baseSeconds_;
    UpgradePrices prices_;
};

}  // namespace game
