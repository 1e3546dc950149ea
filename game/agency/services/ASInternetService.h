#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/agency/services/IInternetServicePanel.h"

namespace sa {
class Bar;
class Label;
}  // namespace sa

namespace game {

class ASInternetServiceSatellite;

// The internet service: every satellite in orbit serves internet and earns by the game day into a pot
// the player withdraws; on its map the player picks a satellite and buys it a wider signal range.
// It stands on an object that stays active, so the pot grows while the panel is closed.
class ASInternetService : public sa::Component, public IInternetServicePanel {
  public:
    static constexpr std::int32_t max = 15;  // top signal range

    sa::Handle<ASInternetServiceSatellite> selectedForUpgrade;
    sa::Handle<sa::Label> valueForWithdraw, satelliteAmount, valuePerDay;
    std::string satelliteResource;  // the template of a satellite on the map
    sa::Handle<sa::GameObject> panel;  // the services panel the map is on
    sa::Handle<sa::GameObject> upgradeMiniDialog, mapDialog;
    // Rect areas of the map where satellites are drawn (the second list under the flat-earth theme).
    std::vector<sa::Handle<sa::GameObject>> satelliteSpawnPlaces, satelliteSpawnPlacesFlat;
    sa::Handle<sa::Label> upgradeSignalButtonPrice;
    sa::Handle<sa::Bar> healthBar;
    std::vector<sa::Handle<ASInternetServiceSatellite>> internetServiceSatellites;
    std::int32_t id = 0;  // list index of the selected satellite

    static std::int64_t GetAmountPerDay();
    static std::int32_t GetPrice(std::int32_t signalRange);

    // One game day's earnings into the pot.
    static void IncreaseWithdrawValue();
    void Withdraw();
    void Select(ASInternetServiceSatellite* satellite);
    void Next();
    void Previous();
    void UpgradeSignal();

    void RequestRefresh() override { refresh_ = true; }
    void OpenSatelliteMap() override;

  protected:
    void Start() override;
    void Update(float dt) override;

  private:
    void RebuildMap();
    void ShowRange(std::int32_t range);

    bool refresh_ = true;
};

}  // namespace game
