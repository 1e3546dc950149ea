/*
 * Runs rewarded adverts from loading to payment, through one manager kept across scene loads.
 * Start initialises the service with this object as listener; its callbacks then load the rewarded
 * placement and mark it as ready. The WatchAds methods store a reward code before asking for the
 * video, and that code decides the payment when the show completes.
 */
#include "game/agency/adverts/StoreManager.h"

#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/services/AdvertServices.h"
#include "game/core/store/ManagerLookup.h"
#include "game/core/store/Player.h"

namespace game {

StoreManager* StoreManager::GetStoreManager() {
    return FindManager(reference);
}

void StoreManager::Awake() {
    // The flag makes Start and OnDestroy return early, so the copy neither initialises the service
    // again nor unhooks the kept manager.
    if (StoreManager* kept = reference.get(); kept && kept != this) {
        // The scene was loaded again: the one kept across the load goes on serving.
        duplicate_ = true;
        world().Destroy(&gameObject());
        return;
    }
    reference = sa::Handle<StoreManager>(this);
    world().DontDestroyOnLoad(&gameObject());
    // The hook captures this object, so OnDestroy has to remove it.
    hookId_ = world().AddHook(sa::World::Phase::Services, [this](float dt) { Service().Deliver(dt); });
}

void StoreManager::Start() {
    if (duplicate_) return;
    Service().Init(settings.gameID, this, false);
}

void StoreManager::OnDestroy() {
    if (duplicate_) return;
    Service().Forget(this);
    if (hookId_ >= 0) world().RemoveHook(hookId_);
}

// A service set on this object wins over the shared one.
sa::AdvertService& StoreManager::Service() const {
    return service ? *service : sa::AdvertServices::Get();
}

void StoreManager::WatchAds1000() {
    Watch(kMoney);
}

void StoreManager::WatchAds5000Popularity() {
    Watch(kPopularity);
}

void StoreManager::WatchAds200XP() {
    Watch(kExperience);
}

void StoreManager::WatchAdsWithCustomCallback(Callback callback) {
    customCallback = std::move(callback);
    Watch(kCustom);
}

void StoreManager::Watch(int nextCode) {
    code = nextCode;
    ShowRewardedVideo();
}

// Without a loaded video nothing is shown, though the code from Watch stays stored.
void StoreManager::ShowRewardedVideo() {
    if (canShowRewarded) Service().Show(settings.rewardedVideoID);
}

void StoreManager::ShowInterstitial() {
    Service().Load(settings.interstitialID);
}

void StoreManager::GetReward() {
    const sa::Vec3 centre = sa::Screen::center();
    switch (code) {
        case kMoney:
            Player::AddtMoney(kMoneyReward, centre, true, true);
            break;
        case kPopularity:
            Player::AddtPopularity(kPopularityReward, centre, true, true, true);
            break;
        case kExperience:
            Player::AddtXP(kExperienceReward, centre, true, true);
            break;
        case kCustom:
            // The callback stays set after it runs; an empty one pays nothing.
            if (customCallback) customCallback();
            break;
        default:
            break;
    }
}

void StoreManager::OnInitComplete() {
    Service().Load(settings.rewardedVideoID);
}

void StoreManager::OnLoaded(const std::string& placement) {
    // Only the rewarded video can be shown: a loaded interstitial must not light the buttons.
    if (placement == settings.rewardedVideoID) canShowRewarded = true;
}

void StoreManager::OnShowCompleted(const std::string& placement, sa::AdvertCompletion state) {
    if (placement != settings.rewardedVideoID) return;
    // Cleared before the next load is asked for: were OnLoaded to come during that call, clearing
    // afterwards would wipe out its mark.
    canShowRewarded = false;
    Service().Load(settings.rewardedVideoID);
    // A video that ends in another state pays nothing, yet the next one is already requested.
    if (state == sa::AdvertCompletion::Completed) GetReward();
}

}  // namespace game
