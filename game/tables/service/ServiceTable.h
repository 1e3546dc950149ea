#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/SceneManager.h"
#include "game/core/store/Key.h"
#include "game/tables/framework/TableBehaviour.h"

namespace sa {
class Label;
}

namespace game {

// What the production and service tables share: a cycle length recomputed every frame from one
// upgrade, their upgrade records, the bubbles under the table, an optional figure label over it and
// the daily check of the missions a running total unlocks.
class ServiceTable : public TableBehaviour {
  public:
    using Thresholds = std::vector<std::pair<std::int32_t, const char*>>;
    static constexpr const char* kSceneName = "SampleScene";

    float maxTime = 0.f;
    // A figure shown over the table (coins or popularity per cycle); the scene's kind builder asks for it.
    bool wantsFigureLabel = false;
    sa::Handle<sa::Label> figureLabel;

    // Unlocks in order the missions whose threshold the stored total has reached.
    static void CheckMissions(const Key<std::int32_t>& total, const Thresholds& thresholds);
    // When the main scene has loaded: the statistic's receiver and the daily mission check.
    static int RegisterOnSceneLoaded(sa::SceneManager& scenes, const char* statisticKey,
                                     const Key<std::int32_t>& total, const Thresholds& thresholds);

  protected:
    explicit ServiceTable(float baseSeconds) : maxTime(baseSeconds) {}

    static Upgrade MakeUpgrade(const char* title, std::int32_t price, std::int32_t portion, std::int32_t min,
                               std::int32_t max, std::int32_t value, float exponent);
    // Writes the kind's upgrades and "class", then logs the kind.
    void InjectAll(const std::vector<Upgrade>& upgrades, sa::Json::Value& initialJson);

    void Start() override;
    void SetFigure(std::int64_t value);
    sa::Vec2 BubblePlace() const;
    // Raises an integer statistic through the accumulator; logged when there is none.
    static void CountStatistic(const char* key, std::int32_t amount);

  private:
    std::int64_t shownFigure_ = -1;
};

}  // namespace game
