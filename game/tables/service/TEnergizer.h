#pragma once
#include <utility>
#include <vector>

#include "game/tables/service/ServiceTable.h"

namespace game {

// Pays, every 60 div "Efficiency" seconds, for recharging the power modules of the departments it is
// subscribed to.
class TEnergizer : public ServiceTable {
  public:
    static constexpr const char* kEnergy = "Energy";
    static constexpr const char* kEfficiency = "Efficiency";
    static constexpr const char* kBonus = "Bonus";

    TEnergizer();
    std::string TypeName() const override { return "TEnergizer"; }

    // Subscription upgrade and the module it recharges, in the order they are paid.
    static const std::vector<std::pair<const char*, const char*>>& Subscriptions();

    void InitialActions(sa::Json::Value& initialJson) override;
    void Action();

  protected:
    void KindStart() override;

  private:
    void CycleCheck();
};

}  // namespace game
