/*
 * Declares a timed coin-mining table whose upgrades set the coins per cycle, the cycle length, the
 * energy used and the bonus rewards.
 */
#pragma once
#include "game/tables/service/ServiceTable.h"

namespace game {

// Mines crypto-coins: "GPU" div 10 coins every 60 div "CPU" seconds.
class TCryptoCurrencyMiner : public ServiceTable {
  public:
    static constexpr const char* kEnergy = "Energy";
    static constexpr const char* kCPU = "CPU";
    static constexpr const char* kGPU = "GPU";
    static constexpr const char* kBonus = "Bonus";

    // CycleCheck derives it again at each check, so a value set from elsewhere does not last; it
    // never goes below 1 there.
    std::int32_t multiplier = 1;  // coins per cycle

    TCryptoCurrencyMiner();
    std::string TypeName() const override { return "TCryptoCurrencyMiner"; }

    void InitialActions(sa::Json::Value& initialJson) override;
    void Action();

    static const Thresholds& MissionThresholds();
    static int OnInitGame(sa::SceneManager& scenes);

  protected:
    void KindStart() override;

  private:
    void CycleCheck();
};

}  // namespace game
