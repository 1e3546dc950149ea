#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/world2d/IWorldClickHandler.h"

namespace game {

class Interval;

// A department's power module, a battery counted in mAh. Energy is unlimited: while the module is shown
// its charge is held at its capacity. The player raises the capacity and starts recharges through the
// module dialog, which a tap on the module opens.
class EEEnergyGenerator : public sa::Component, public sa::IWorldClickHandler {
  public:
    static inline const std::string kChargeKey = "prop_charge_";  // + id: the charging flag

    std::string id;
    std::int32_t defaultCapacity = 10000000;  // full charge
    std::int32_t capacity = 10000000;         // present charge, 0..defaultCapacity
    std::int32_t energyFactorization = 0;     // summed energy figures of the attached tables
    bool charge = false;                      // a recharge is in progress

    // Every module created in this run, in creation order; a destroyed one reads as empty.
    static inline std::vector<sa::Handle<EEEnergyGenerator>> cachedModules;

    // The scene's modules first (hidden ones included), then the registry.
    static EEEnergyGenerator* FindEnergyModuleByID(std::string_view id);
    static EEEnergyGenerator* FindCachedEnergyModuleByID(std::string_view id);

    bool Charge() const { return charge; }
    // Any value starts a recharge.
    void SetCharge(bool value);

    void IncreaseCharge(std::int32_t amount);
    void IncreaseCharge(float amount);

    void OnWorldClick() override;

  protected:
    void Awake() override;
    void Start() override;
    void Update(float dt) override;
    void OnDestroy() override;

  private:
    sa::Routine SaveLoop();
    void ChargingStep();
    void SaveCharge();

    // The timers live outside the module's object so they run while its department is hidden.
    sa::Handle<Interval> saveTimer_;
    sa::Handle<Interval> chargeTimer_;
};

}  // namespace game
