#include "scenes/SceneCatalog.h"

#include "engine/core/World.h"
#include "engine/driver/Runtime.h"
#include "scenes/demo/DemoScene.h"
#include "scenes/loading/LoadingScene.h"

namespace scenes {

void SetUpGame(sa::Runtime& runtime) {
    sa::World& world = runtime.world();
    world.scenes().Register(kFirstScene, BuildLoadingScene);
    world.scenes().Register("SampleScene", BuildDemoScene);
}

}  // namespace scenes
