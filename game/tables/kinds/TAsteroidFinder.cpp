/*
 * Stores an asteroid per cycle and pays for it. Action builds the entity, shows the effect, saves
 * the copies and counts them; Rewards then adds experience and takes turns among three kinds of
 * bubble. A discovery may also lead to the selling tutorial, which waits on a timer of its own
 * until no conversation is open.
 */
#include "game/tables/kinds/TAsteroidFinder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/startup/DisableBeginScreen.h"
#include "game/core/startup/Interval.h"
#include "game/core/store/Player.h"
#include "game/discoveries/StarCatalogue.h"
#include "game/discoveries/StarEntity2.h"
#include "game/presentation/dialog/Dialog.h"
#include "engine/core/World.h"
#include "game/tables/framework/ITableConversations.h"

namespace game {

TAsteroidFinder::TAsteroidFinder() : FinderTable(30, {10, 10, 30, 200, 30}) {}

void TAsteroidFinder::Action(std::int32_t doubleDiscovery) {
    const StarEntity2 entity(StarEntity2::GetRandomName(), GetParamFromDataAsInt("class"), "asteroid");
    ShowDiscoveryEffect("PlanetDiscovery", 0.5f, "sprite_asteroid_0");
    StarCatalogue::SaveStarLiteMethod2(entity.name, entity, doubleDiscovery);
    CountDiscovery(kStatistic, doubleDiscovery);
    // canTutorial is cleared only when the offer is made, so a discovery that comes while
    // DISABLED_BEGIN_SCREEN is false leaves the chance to a later one.
    if (!Player::IsUnlocked(kDidSellTutorial) && canTutorial && DisableBeginScreen::DISABLED_BEGIN_SCREEN) {
        OfferSellingTutorial();
        canTutorial = false;
    }
}

void TAsteroidFinder::OfferSellingTutorial() {
    // The callback captures nothing of the table, so it does not depend on the table still being
    // there. A missing dialog counts as no conversation, and one attempt ends the timer even if
    // the conversation service is absent.
    Interval::Start(
        [](Interval& timer) {
            const Dialog* dialog = Dialog::GetDialog();
            const sa::GameObject* panel = dialog ? dialog->dialog.get() : nullptr;
            if (panel && panel->activeInHierarchy()) return;  // wait for the running conversation
            if (auto* talks = sa::World::CurrentService<ITableConversations>())
                talks->TutorialHowToSellPlanets();
            else
                sa::Log::Info("No selling tutorial: " + sa::World::CurrentServiceReason<ITableConversations>());
            timer.StopTickAndDestroy();
        },
        0.f);
}

void TAsteroidFinder::Rewards(std::int32_t bonus) {
    // This direct point stays 1 at any level, while at Bonus 3 a bubble carries 3 experience, 60
    // popularity or 30 money.
    Player::AddtXP(1, ProgressPosition(), true, IsOnScreen());
    // Over two discoveries one bubble of each kind: the popularity one first, then experience and money.
    if (ACada2()) Player::SpawnXP(BubblePlace(), 1.f, bonus, gameObject());
    if (ACada2()) Player::SpawnPopularity(BubblePlace(), 1.f, 20 * bonus, gameObject());
    if (ACada2()) Player::SpawnMoney(BubblePlace(), 1.f, 10 * bonus, gameObject());
}

const FinderTable::Thresholds& TAsteroidFinder::MissionThresholds() {
    static const Thresholds kThresholds{{2, "collected_2_asteroids"},
                                        {20, "collected_20_asteroids"},
                                        {100, "collected_100_asteroids"},
                                        {500, "collected_500_asteroids"},
                                        {1000000, "collected_1000000_asteroids"}};
    return kThresholds;
}

int TAsteroidFinder::OnInitGame(sa::SceneManager& scenes) {
    return RegisterOnSceneLoaded(scenes, kStatistic, kCount, MissionThresholds());
}

}  // namespace game
