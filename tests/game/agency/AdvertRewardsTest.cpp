/*
 * Plays rewarded videos through the advert manager and checks what the player is paid. A test
 * presses a reward button, runs a frame so that the video opens, ends it as watched or skipped,
 * and runs another frame so that the report reaches the manager, which pays and asks for the next
 * video. Because reports travel by frames, the number of Step calls between two actions matters.
 * The advert service is shared by the whole process, so it is reset around each test.
 */
#include <memory>

#include "engine/core/World.h"
#include "engine/services/AdvertServices.h"
#include "engine/services/LocalAdvertService.h"
#include "game/agency/adverts/StoreManager.h"
#include "game/core/PlayerTestStore.h"

namespace game::test {
namespace {

// The advert manager in a world, served by the local stand-in; each Step is one frame, whose Services
// phase delivers the stand-in's reports.
class AdvertRewards : public PlayerTestStore {
  protected:
    void SetUp() override {
        PlayerTestStore::SetUp();
        Player::SetInt("prop_level", 40);  // 200 experience stays 200: no level-up takes it
        sa::AdvertServices::Reset();
        ads = sa::AdvertServices::Local();
        world = std::make_unique<sa::World>();
        world->BeginBuild();
        manager = world->CreateObject("StoreManager")->AddComponent<StoreManager>();
        // The settings are filled in before the first Step, because that frame starts the manager
        // and its init.
        manager->settings = {"game-1", "inter", "rv", 5.f};
        world->EndBuild();
        Step();  // start: init
        Step();  // init reported: load the rewarded video, reported loaded
    }
    void TearDown() override {
        // The world goes before the service is reset, so the manager is destroyed while the
        // service it uses still exists.
        world.reset();
        sa::AdvertServices::Reset();
        PlayerTestStore::TearDown();
    }
    void Step() { world->Frame(0.02f); }
    // The video on screen ends as the test says, and its report arrives.
    void End(bool watched) {
        // A failure here leaves only this helper, not the calling test, and the macro requires the
        // helper to return void.
        ASSERT_TRUE(ads->playing());
        watched ? ads->Finish() : ads->Skip();
        Step();
    }
    // The three balances are compared together, so a reward of the wrong kind fails a case just as
    // a wrong amount does.
    struct Balances {
        int money, popularity, xp;
        bool operator==(const Balances&) const = default;
    };
    static Balances Now() { return {Player::GetMoney(), Player::GetPopularity(), Player::GetXP()}; }

    sa::LocalAdvertService* ads = nullptr;
    std::unique_ptr<sa::World> world;
    StoreManager* manager = nullptr;
};

TEST_F(AdvertRewards, EachButtonPaysItsRewardForAWatchedVideoOnly) {
    struct Case {
        const char* name;
        void (*button)(StoreManager&);
        bool watched;
        Balances gain;
    };
    const Case cases[] = {
        {"money watched", [](StoreManager& m) { m.WatchAds1000(); }, true, {1000, 0, 0}},
        {"popularity watched", [](StoreManager& m) { m.WatchAds5000Popularity(); }, true, {0, 5000, 0}},
        {"experience watched", [](StoreManager& m) { m.WatchAds200XP(); }, true, {0, 0, 200}},
        {"money skipped", [](StoreManager& m) { m.WatchAds1000(); }, false, {0, 0, 0}},
        {"popularity skipped", [](StoreManager& m) { m.WatchAds5000Popularity(); }, false, {0, 0, 0}},
    };
    // The balances pile up from case to case, so each case compares differences. The Step after
    // the button opens the video, the one inside End delivers the ending, and the next one brings
    // the report that another video has loaded.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(manager->CanShowRewarded());
        const Balances before = Now();
        c.button(*manager);
        Step();
        End(c.watched);
        const Balances after = Now();
        EXPECT_EQ((Balances{after.money - before.money, after.popularity - before.popularity,
                            after.xp - before.xp}),
                  c.gain);
        EXPECT_FALSE(manager->CanShowRewarded());  // until the next video has loaded
        Step();
        EXPECT_TRUE(manager->CanShowRewarded()) << "the next video is loaded after every ending";
        // Sixty frames of 0.02 seconds give a late or repeated payment 1.2 seconds to show up.
        for (int i = 0; i < 60; ++i) Step();
        EXPECT_EQ(Now(), after) << "paid once";
    }
}

TEST_F(AdvertRewards, NothingShowsOrPaysWithoutALoadedRewardedVideo) {
    // Only the rewarded placement's own load makes its video showable.
    sa::AdvertServices::Reset();
    ads = sa::AdvertServices::Local();
    ads->failLoad = true;
    // The assignment destroys the world from SetUp, and its manager with it, before the new
    // manager is created, so the two never meet.
    world = std::make_unique<sa::World>();
    manager = world->CreateObject("StoreManager")->AddComponent<StoreManager>();
    manager->settings = {"game-1", "inter", "rv", 5.f};
    Step();
    Step();
    EXPECT_FALSE(manager->CanShowRewarded());
    ads->failLoad = false;
    // Loads work again from here, and asking for the interstitial gets that placement loaded one
    // Step later. The rewarded video, whose load failed earlier, is not brought back by it.
    manager->ShowInterstitial();
    Step();
    EXPECT_TRUE(ads->loaded("inter"));
    EXPECT_FALSE(manager->CanShowRewarded()) << "a loaded interstitial is not a rewarded video";

    manager->WatchAds1000();
    Step();
    EXPECT_FALSE(ads->playing());
    EXPECT_EQ(Player::GetMoney(), 0);
}

TEST_F(AdvertRewards, AFailedShowingPaysNothingAndWarnsNobody) {
    std::vector<std::string> warnings;
    economy().showWarning = [&](const std::string& text) { warnings.push_back(text); };
    ads->failShow = true;
    manager->WatchAds1000();
    Step();
    EXPECT_FALSE(ads->playing());
    EXPECT_EQ(Player::GetMoney(), 0);
    EXPECT_TRUE(warnings.empty());
    EXPECT_TRUE(manager->CanShowRewarded()) << "the loaded video is still there for another try";
    ads->failShow = false;
    // The same video is tried again. A balance of exactly 1000 afterwards shows that the failed
    // try left no second payment waiting.
    manager->WatchAds1000();
    Step();
    End(true);
    EXPECT_EQ(Player::GetMoney(), 1000);
}

TEST_F(AdvertRewards, TheLastButtonBeforeTheEndDecidesTheReward) {
    int custom = 0;
    manager->WatchAdsWithCustomCallback([&] { ++custom; });
    Step();
    // The showing is refused, but the press still replaces the custom callback as the reward of
    // the running video, so its end pays 1000 and the callback never runs.
    manager->WatchAds1000();  // while the video plays: the stand-in refuses a second one
    Step();
    End(true);
    EXPECT_EQ(Player::GetMoney(), 1000);
    EXPECT_EQ(custom, 0);

    // The ending has been reported, but the next video needs this frame to load before a button
    // can show it.
    Step();
    manager->WatchAdsWithCustomCallback([&] { ++custom; });
    Step();
    End(true);
    EXPECT_EQ(custom, 1);
    EXPECT_EQ(Player::GetMoney(), 1000);

    Step();
    // Adding 10 instead of 1 makes a wrongly run callback easy to tell apart: the count would read
    // 11.
    manager->WatchAdsWithCustomCallback([&] { custom += 10; });
    Step();
    End(false);
    EXPECT_EQ(custom, 1) << "a skipped video runs no callback";
}

TEST_F(AdvertRewards, CompletionsOfOtherPlacementsAreIgnored) {
    // The report is handed straight to the manager, without a video. It must neither pay nor use
    // up the rewarded video that is already loaded.
    manager->OnShowCompleted("inter", sa::AdvertCompletion::Completed);
    EXPECT_EQ(Player::GetMoney(), 0);
    EXPECT_TRUE(manager->CanShowRewarded());
}

TEST_F(AdvertRewards, KeptAcrossSceneLoadsAndNotDoubled) {
    EXPECT_EQ(StoreManager::GetStoreManager(), manager);
    // The second manager is gone after the two Steps below, so this pointer must not be used past
    // them.
    auto* second = world->CreateObject("StoreManager")->AddComponent<StoreManager>();
    second->settings = manager->settings;
    Step();
    Step();
    EXPECT_EQ(world->FindObjectsOfType<StoreManager>().size(), 1u);
    EXPECT_EQ(StoreManager::GetStoreManager(), manager);
    // Two managers listening to the same report would pay 400 here.
    manager->WatchAds200XP();
    Step();
    End(true);
    EXPECT_EQ(Player::GetXP(), 200) << "one manager pays once";
}

}  // namespace
}  // namespace game::test
