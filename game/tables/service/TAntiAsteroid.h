#pragma once
#include "engine/core/Handle.h"
#include "game/tables/service/ServiceTable.h"

namespace game {

// Shoots down meteors every 30 div "Efficiency" seconds while the agency owns the meteor-defence
// service; each defence is paid by that service later.
class TAntiAsteroid : public ServiceTable {
  public:
    static constexpr const char* kEnergy = "Energy";
    static constexpr const char* kEfficiency = "Efficiency";
    static constexpr const char* kDoubleDiscovery = "Double Discovery";
    static constexpr const char* kBonus = "Bonus";
    static constexpr const char* kShotEffect = "AsteroidShoot";

    // The sign shown while the service is missing (the scene's).
    sa::Handle<sa::GameObject> requireService;

    TAntiAsteroid();
    std::string TypeName() const override { return "TAntiAsteroid"; }

    void InitialActions(sa::Json::Value& initialJson) override;
    void Action(std::int32_t doubleDiscovery);
    static bool HasService();

    static const Thresholds& MissionThresholds();
    static int OnInitGame(sa::SceneManager& scenes);

  protected:
    void KindStart() override;

  private:
    void CycleCheck();
};

}  // namespace game
