// The builder's real launches: the checks of the launch button, and what each outcome of a real
// flight pays and stores. A test flight raises the same action lists, and these do nothing then.
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/util/Random.h"
#include "game/agency/services/IInternetServicePanel.h"
#include "game/agency/services/InternetServiceSatelliteEntity.h"
#include "game/agency/services/ServiceKeys.h"
#include "game/core/signals/MissionSignal.h"
#include "game/core/store/Player.h"
#include "game/discoveries/IFeaturedPlanetList.h"
#include "game/discoveries/StarCatalogue.h"
#include "game/presentation/tags/MultiTag.h"
#include "game/rockets/MinimapManager.h"
#include "game/rockets/RocketBuilder.h"
#include "game/rockets/RocketComponent.h"
#include "game/rockets/launch/ILaunchConversations.h"
#include "game/rockets/launch/LaunchKeys.h"
#include "game/rockets/launch/LaunchNews.h"

namespace game {

namespace {

// Empty both when no list is registered and when the list has no selection, so callers need one
// test.
std::optional<FeaturedPlanetSelection> SelectedPlanet(sa::World& world) {
    auto* featured = world.services().Get<IFeaturedPlanetList>();
    return featured ? featured->Selected() : std::nullopt;
}

// The satellite's new record is on the map: the services panel opens on it a moment later.
sa::Routine OpenSatelliteMapLater(sa::World& world) {
    // The panel is looked up after the wait, so one that is gone by then is simply not opened.
    co_await sa::WaitSeconds{1.f};
    if (auto* panel = world.services().Get<IInternetServicePanel>()) panel->OpenSatelliteMap();
}

// A touch reported by several parts of the rocket pays once: the moved target is seconds away.
constexpr double kOneTouchSeconds = 0.5;
// The time stamp sits on the builder and is shared by all three success handlers. With touches at
// 10.00 s and 10.02 s, the first is stamped and pays, and the second is 0.02 s later and is
// refused. A refused touch does not move the stamp.
bool FirstReportOfTouch(RocketBuilder& builder) {
    const double now = builder.world().time();
    if (now - builder.rewardTime < kOneTouchSeconds) return false;
    builder.rewardTime = now;
    return true;
}

// The total returned includes the launch just made, so the third launch gives 3 and already passes
// a test of n > 2.
std::int32_t Count(const Key<std::int32_t>& key) {
    Player::Increase(key, 1);
    return Player::Get(key);
}

}  // namespace

const char* const RocketBuilder::kSelectPlanet = "Please select a planet";

// Each check returns before any state changes, so a refused launch leaves the builder as it was.
// Money is only compared here; the price is charged by the handler of the flight's outcome.
void RocketBuilder::RealLaunch() {
    if (playMode) return;
    int goals = 0;
    // Destroyed pieces are skipped, so a rocket whose only goal piece has been removed counts as
    // having no goal.
    for (sa::GameObject* o : MultiTag::FindObjectsContainingTag(RocketComponent::kImportantPiece))
        if (!o->destroyed()) ++goals;
    if (goals == 0) {
        Player::Warn(kNoGoal);
        return;
    }
    // Having exactly the price is enough: 500 in hand passes for a price of 500.
    if (Player::GetMoney() < finalPrice) {
        Player::WarnNotEnough();
        return;
    }
    // A robot flies to the planet picked in the featured list; with no list, or nothing picked in
    // it that still exists, there is nowhere to fly.
    const MinimapManager* minimap = MinimapManager::GetMinimapManager();
    if (minimap && minimap->mode == MinimapManager::kPlanet && !SelectedPlanet(world())) {
        Player::Warn(kSelectPlanet);
        return;
    }
    // The flag goes up before Play, so it is already set for anything Play sets off. If playMode
    // is still off afterwards, the flight did not begin and the flag is taken back; left on, it
    // would make a later test flight charge and pay like a real one.
    realMode = true;
    Play();
    if (!playMode) {
        realMode = false;
        return;
    }
    MissionSignal::TryAndUnlockOne(LaunchKeys::kFirstRocketLaunch);
}

void RocketBuilder::SuccessSatellite() {
    // realMode is tested first, so a test flight never stamps the reward time.
    if (!realMode || !FirstReportOfTouch(*this)) return;
    // The callback holds a handle instead of a bare pointer, and does nothing if the builder no
    // longer exists when it runs.
    sa::Handle<RocketBuilder> self(this);
    Player::Transaction(
        finalPrice,
        [self] {
            RocketBuilder* b = self.get();
            if (!b) return;
            Player::Increase(ServiceKeys::kInternetSatellites, 1);
            Player::UnlockItem(LaunchKeys::kExpedition);
            LaunchNews::Satellite();
            Player::ShowSuccess("New internet satellite");
            if (MinimapManager* m = MinimapManager::GetMinimapManager()) m->Randomize();
            InternetServiceSatelliteEntity::LaunchNew(sa::Random::Default());
            if (auto* panel = b->world().services().Get<IInternetServicePanel>()) panel->RequestRefresh();
            b->StartRoutine(OpenSatelliteMapLater(b->world()));
            // This counter drives the satellite missions below, while kTotalRockets is shared by
            // the three kinds of launch.
            const std::int32_t n = Count(LaunchKeys::kSatelliteLaunches);
            // The test stays true after the third launch, so the mission is tried again on each
            // later one. From the sixth launch both missions are tried.
            if (n > 2) MissionSignal::TryAndUnlockOne("3_rock_sat");
            if (n > 5) MissionSignal::TryAndUnlockOne("6_rock_sat");
            Player::Increase(LaunchKeys::kTotalRockets, 1);
            b->CheckAndCompletePieceMissions();
            if (auto* talks = b->world().services().Get<ILaunchConversations>()) talks->ShowSuccessRocket();
        },
        nullptr);
}

// Follows the same pattern as SuccessSatellite, with the planet taken from the featured list when
// the callback runs, not remembered from the launch.
void RocketBuilder::SuccessPlanet() {
    if (!realMode || !FirstReportOfTouch(*this)) return;
    sa::Handle<RocketBuilder> self(this);
    Player::Transaction(
        finalPrice,
        [self] {
            RocketBuilder* b = self.get();
            if (!b) return;
            // The planet may have gone from its slot since the launch: then there is nothing to reach.
            const auto selection = SelectedPlanet(b->world());
            if (!selection) return;
            // The key records which featured planet was reached, while the planet itself joins the
            // list of those open to robots.
            Player::Set(LaunchKeys::kCurrentFeaturedPlanet, selection->key);
            Player::UnlockItem(LaunchKeys::kExpedition);
            StarCatalogue::AddToAvailableRobotPlanets(selection->planet);
            LaunchNews::Planet(selection->planet.name);
            Player::ShowSuccess("New robot launched");
            if (MinimapManager* m = MinimapManager::GetMinimapManager()) {
                m->Randomize();
                // The sprite is cleared after Randomize, so the target ends this step without a
                // picture.
                if (sa::GameObject* target = m->target.get())
                    if (auto* sprite = target->GetComponent<sa::SpriteRenderer>()) sprite->SetSprite(std::shared_ptr<sa::Sprite>());
            }
            // Reached only with a planet still selected, so without one neither this count nor the
            // rocket total rises.
            const std::int32_t n = Count(LaunchKeys::kPlanetLaunches);
            if (n > 2) MissionSignal::TryAndUnlockOne("3_rock_robot");
            if (n > 3) MissionSignal::TryAndUnlockOne("4_rock_robot");
            Player::Increase(LaunchKeys::kTotalRockets, 1);
            b->CheckAndCompletePieceMissions();
        },
        nullptr);
}

// A touch passes the same two guards as the other successes, but the minimap picks its next target
// through RandomizeTargetQuest.
void RocketBuilder::SuccessQuest() {
    if (!realMode || !FirstReportOfTouch(*this)) return;
    sa::Handle<RocketBuilder> self(this);
    Player::Transaction(
        finalPrice,
        [self] {
            RocketBuilder* b = self.get();
            if (!b) return;
            // The weekly quests complete the active quest from this flag.
            Player::UnlockItem(LaunchKeys::kQuestLaunchTrigger);
            Player::ShowSuccess("New quest completed");
            if (MinimapManager* m = MinimapManager::GetMinimapManager()) m->RandomizeTargetQuest();
            const std::int32_t n = Count(LaunchKeys::kQuestLaunches);
            // Equality tries each mission on a single launch, at totals of 3 and 6, unlike the
            // greater-than tests of the other two handlers.
            if (n == 3) MissionSignal::TryAndUnlockOne("3_rock_quest");
            if (n == 6) MissionSignal::TryAndUnlockOne("6_rock_quest");
            Player::Increase(LaunchKeys::kTotalRockets, 1);
            b->CheckAndCompletePieceMissions();
        },
        nullptr);
}

// A failed real flight is charged the same finalPrice as a successful one, but adds to no launch
// count and tries no mission.
void RocketBuilder::FailRealMode() {
    if (!realMode) return;
    sa::Handle<RocketBuilder> self(this);
    Player::Transaction(
        finalPrice,
        [self] {
            if (RocketBuilder* b = self.get()) b->Stop();
        },
        nullptr);
}

// Only exact sizes count: a rocket of 12 connected components tries the 12 mission and not the 5
// one, and a rocket of 13 tries none.
void RocketBuilder::CheckAndCompletePieceMissions() {
    switch (totalConnectedComponents) {
        case 5:
            MissionSignal::TryAndUnlockOne("rocket_5_comps_obj");
            break;
        case 12:
            MissionSignal::TryAndUnlockOne("rocket_12_comps_obj");
            break;
        case 18:
            MissionSignal::TryAndUnlockOne("rocket_18_comps_obj");
            break;
        default:
            break;
    }
}

// Each call adds another set of listeners and none is removed here, so call it once per builder;
// after a second call every outcome would run its handler twice.
void RocketBuilder::BindLaunches() {
    sa::Handle<RocketBuilder> self(this);
    actionOnReachedSatelliteTarget.AddListener([self] {
        if (RocketBuilder* b = self.get()) b->SuccessSatellite();
    });
    actionOnReachedTarget.AddListener([self] {
        if (RocketBuilder* b = self.get()) b->SuccessPlanet();
    });
    actionOnReachedQuestTarget.AddListener([self] {
        if (RocketBuilder* b = self.get()) b->SuccessQuest();
    });
    actionOnFailTarget.AddListener([self] {
        if (RocketBuilder* b = self.get()) b->FailRealMode();
    });
}

}  // namespace game
