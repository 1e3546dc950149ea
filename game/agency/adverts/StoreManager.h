#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/services/AdvertListener.h"
#include "game/agency/adverts/AdvertSettings.h"

namespace sa {
class AdvertService;
}

namespace game {

// The rewarded adverts: three buttons pay money, popularity or experience for a video watched to its
// end; other screens pass their own reward as a callback. Kept alive across scene loads (a second one
// made by a reloaded scene removes itself).
//
// A reward is paid only when the service reports the rewarded placement completed (not skipped), and
// it is the reward of the last Watch call made before that report.
class StoreManager : public sa::Component, public sa::AdvertListener {
  public:
    using Callback = std::function<void()>;

    // Which reward the next completed video pays.
    enum Code : int { kMoney = 0, kPopularity = 1, kExperience = 2, kCustom = 3 };
    static constexpr int kMoneyReward = 1000;
    static constexpr int kPopularityReward = 5000;
    static constexpr int kExperienceReward = 200;

    // Null when the scene has none.
    static StoreManager* GetStoreManager();

    // The advert buttons.
    void WatchAds1000();
    void WatchAds5000Popularity();
    void WatchAds200XP();
    // Runs `callback` when the video is watched to its end. It may run after the caller's objects are
    // gone: capture handles, not raw pointers. Nothing is shown when no video is ready; check
    // CanShowRewarded() first to tell the player.
    void WatchAdsWithCustomCallback(Callback callback);

    void ShowRewardedVideo();
    void ShowInterstitial();
    void GetReward();

    bool CanShowRewarded() const { return canShowRewarded; }
    int CurrentCode() const { return code; }

    // Set before the component starts (the scene does, from the config file).
    AdvertSettings settings;
    // Null: the process's service (sa::AdvertServices).
    sa::AdvertService* service = nullptr;

    // AdvertListener.
    void OnInitComplete() override;
    void OnLoaded(const std::string& placement) override;
    void OnShowCompleted(const std::string& placement, sa::AdvertCompletion state) override;

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    sa::AdvertService& Service() const;
    void Watch(int nextCode);

    bool canShowRewarded = false;
    int code = kMoney;
    Callback customCallback;
    bool duplicate_ = false;
    int hookId_ = -1;

    static inline sa::Handle<StoreManager> reference;
};

}  // namespace game
