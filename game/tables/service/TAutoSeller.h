#pragma once
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "game/tables/service/ServiceTable.h"

namespace game {

class ShopManager;

// Sells, every 30 div "Efficiency" seconds, the kinds of discovery and the ores it is subscribed to.
class TAutoSeller : public ServiceTable {
  public:
    static constexpr const char* kEnergy = "Energy";
    static constexpr const char* kEfficiency = "Efficiency";
    static constexpr const char* kBonus = "Bonus";
    static constexpr const char* kSellOres = "Sell Ores";

    sa::Handle<ShopManager> shopManager;

    TAutoSeller();
    std::string TypeName() const override { return "TAutoSeller"; }

    // Subscription upgrade and the count key it sells, in the order they are sold; the ores (no key)
    // come second.
    static const std::vector<std::pair<const char*, const char*>>& Subscriptions();

    void InitialActions(sa::Json::Value& initialJson) override;
    void Action();

  protected:
    void KindStart() override;

  private:
    void CycleCheck();
    void SellOres();
};

}  // namespace game
