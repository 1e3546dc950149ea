/*
 * Wires the game into a runtime before any scene is built. It first gives the game's static
 * services their store, folders and audio, then registers the scene builders by name, and last
 * queues the start-up hooks. Code called directly here runs at once, while the bodies of the hooks
 * wait until the scene manager runs them.
 */
#include "scenes/SceneCatalog.h"

#include "engine/core/World.h"
#include "engine/driver/Runtime.h"
#include "game/agency/adverts/AdvertSettings.h"
#include "game/core/startup/DisableBeginScreen.h"
#include "game/core/store/Player.h"
#include "game/core/store/PlayerStoreBridge.h"
#include "game/core/translation/TextAssets.h"
#include "game/core/translation/Translation.h"
#include "game/goals/MissionManager.h"
#include "game/tables/kinds/FinderKinds.h"
#include "game/tables/kinds/TAsteroidFinder.h"
#include "game/tables/kinds/TGalaxyFinder.h"
#include "game/tables/kinds/TPlanetFinder.h"
#include "game/tables/service/ServiceKinds.h"
#include "game/tables/exploration/TPlanetExplorator.h"
#include "game/tables/service/TAntiAsteroid.h"
#include "game/tables/service/TCryptoCurrencyMiner.h"
#include "game/presentation/audio/AudioServices.h"
#include "game/presentation/buttons/UiSound.h"
#include "scenes/demo/DemoScene.h"
#include "scenes/loading/LoadingScene.h"
#include "scenes/main/MainScene.h"

namespace scenes {

void SetUpGame(sa::Runtime& runtime) {
    // The function hands itself over as the restart routine, so whatever it sets has to bear being
    // set again in a later run.
    runtime.SetRestart(SetUpGame, kFirstScene);
    game::Player::SetStore(&runtime.store());
    game::DisableBeginScreen::DISABLED_BEGIN_SCREEN = false;  // each run starts on the begin screen
    // The bridge gets the same store as Player above, so both work on one set of saved values.
    runtime.SetStoreBridge(std::make_unique<game::PlayerStoreBridge>(runtime.store()));
    game::TextAssets::SetFolder(runtime.assets().assetDir + "/text");
    game::AdvertSettings::SetFolder(runtime.assets().assetDir + "/config");
    game::UiSound::UseEngineAudio(runtime.audio(), runtime.clips());
    game::AudioServices::Set(&runtime.audio(), &runtime.clips());

    sa::SceneManager& scenes = runtime.world().scenes();
    // Registered under the constant that SetRestart was given; the two must name the same scene.
    scenes.Register(kFirstScene, BuildLoadingScene);
    scenes.Register("SampleScene", BuildMainScene);
    scenes.Register("Demo", BuildDemoScene);

    // Once per run, after the loading scene exists and before the main scene loads.
    scenes.AddStartupHook("Player.SetDataPath", [] { game::Player::SetDataPath(); });
    scenes.AddStartupHook("MissionManager.SetMissions", [] { game::MissionManager::SetMissions(); });
    scenes.AddStartupHook("Translation.Load", [] { game::Translation::Load(); });
    // Called directly, so the finder kinds are registered before any of the hooks queued here can
    // run.
    game::FinderKinds::Register();
    // The capture refers to the world's scene manager itself, not to the local name, so it still
    // holds after this function returns, as long as that manager lives.
    scenes.AddStartupHook("TAsteroidFinder.OnInitGame", [&scenes] { game::TAsteroidFinder::OnInitGame(scenes); });
    scenes.AddStartupHook("TPlanetFinder.OnInitGame", [&scenes] { game::TPlanetFinder::OnInitGame(scenes); });
    scenes.AddStartupHook("TGalaxyFinder.OnInitGame", [&scenes] { game::TGalaxyFinder::OnInitGame(scenes); });
    game::ServiceKinds::Register();
    scenes.AddStartupHook("TCryptoCurrencyMiner.OnInitGame",
                          [&scenes] { game::TCryptoCurrencyMiner::OnInitGame(scenes); });
    scenes.AddStartupHook("TAntiAsteroid.OnInitGame", [&scenes] { game::TAntiAsteroid::OnInitGame(scenes); });
    scenes.AddStartupHook("TPlanetExplorator.OnInitGame",
                          [&scenes] { game::TPlanetExplorator::OnInitGame(scenes); });
}

}  // namespace scenes
