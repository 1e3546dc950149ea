#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/agency/AgencyKeys.h"

namespace sa {
class Animator;
class Bar;
class GameObject;
class Label;
}  // namespace sa

namespace game {

class PressButton;

class EEEnergyGenerator;

// The power-module dialog: the charge, the recharge and the capacity steps of the module shown. A step
// raises the capacity by a portion and the price exponent by another; at the top exponent the dialog
// shows "Max" and further steps are ignored. Prices are single-precision, as the price table was made.
class EEEnergyGeneratorDialog : public sa::Component {
  public:
    static constexpr const char* kEnergyTutorialFlag = "tutorial_energy_complete";
    static constexpr const char* KEY_CAPACITY = AgencyKeys::kCapacityPrefix;
    static constexpr const char* KEY_CAPACITY_EXPOENT = AgencyKeys::kExponentPrefix;
    static constexpr float kExponentFloor = AgencyKeys::kExponentFloor;
    static constexpr float kMaxExponent = 21.f;

    using Callback = std::function<void()>;

    sa::Handle<sa::Animator> dialogAnimator;
    sa::Handle<sa::GameObject> dialog;
    sa::Handle<EEEnergyGenerator> energyGenerator;
    std::string lastEnergyGeneratorID;
    sa::Handle<sa::Bar> bar, yellowEnergyBar;
    sa::Handle<PressButton> upgradeButton, rechargeButton;
    sa::Handle<sa::Label> upgradeTextPrice, rechargeTextPrice, mAhCapacity;
    std::int32_t chargePrice = 100;           // a full recharge at exponent 0
    std::int32_t upgradePrice = 50;           // a capacity step at exponent 0
    std::int32_t upgradePortionmAh = 50000;   // capacity added by a step
    float upgradePriceExpoentPortion = 0.2f;  // exponent added by a step

    // Shows a rewarded advert and runs the callback once it was watched to its end. Empty: the
    // scene's advert service.
    std::function<void(Callback onWatched)> watchAdvert;

    static inline sa::Handle<EEEnergyGeneratorDialog> instance;
    static EEEnergyGeneratorDialog* GetEEEnergyGeneratorDialog() { return instance.get(); }

    void Show(EEEnergyGenerator& module);
    void Hide();
    void Recharge();
    void RechargeWatchAds();
    void Upgrade();
    void UpgradeWatchAd();

    // Of the module shown; 0 (or the floor exponent) when none is.
    std::int32_t GetChargePrice() const;
    // The recharge price of any module, leaving the module shown as it is.
    std::int32_t GetChargePrice(const EEEnergyGenerator& module) const;
    std::int32_t GetUpgradePrice() const;
    float GetUpgrade() const;
    bool IsMax() const;

    static float GetUpgrade(const EEEnergyGenerator& module);
    static bool IsMax(const EEEnergyGenerator& module);
    // price x 2^exponent in single precision, truncated; a result past the integer range is the
    // largest price, never a negative one.
    static std::int32_t CalculatePrice(std::int32_t price, float exponent);
    static std::int32_t ToPrice(float value);

  protected:
    void Awake() override;
    void Update(float dt) override;
    void OnDestroy() override;

  private:
    void Up(EEEnergyGenerator& module);
    void WatchAdvert(Callback onWatched);
};

}  // namespace game
