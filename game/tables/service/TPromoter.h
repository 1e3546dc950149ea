#pragma once
#include "game/tables/service/ServiceTable.h"

namespace game {

// Advertises the agency: "Multiplier" x (ad quality + ad highlight) popularity every 60 div
// "Annunciator speed" seconds.
class TPromoter : public ServiceTable {
  public:
    static constexpr const char* kEnergy = "Energy";
    static constexpr const char* kSpeed = "Annunciator speed";
    static constexpr const char* kQuality = "Ad quality";
    static constexpr const char* kHighlight = "Ad highlight";
    static constexpr const char* kMultiplier = "Multiplier";
    static constexpr const char* kBonus = "Bonus";

    std::int32_t adQuality = 50, adHighlight = 50;
    std::int32_t multiplier = 0;

    TPromoter();
    std::string TypeName() const override { return "TPromoter"; }

    void InitialActions(sa::Json::Value& initialJson) override;
    void Action();
    // Popularity of one cycle, in 64 bits: the top levels reach 30000.
    std::int64_t PopularityPerCycle() const;

  protected:
    void KindStart() override;

  private:
    void CycleCheck();
};

}  // namespace game
