#include "game/core/startup/AsyncLoadScene.h"

#include "engine/core/World.h"

namespace game {

void AsyncLoadScene::Start() {
    StartRoutine(Load());
}

sa::Routine AsyncLoadScene::Load() {
    co_await sa::WaitSeconds{kDelay};
    auto op = world().scenes().LoadSceneAsync(kMainScene);
    op->allowSceneActivation = false;
    // A load the engine refused is done at once and never progresses; the loading scene stays.
    while (op->progress < kReadyProgress && !op->isDone) co_await sa::WaitFrame{};
    op->allowSceneActivation = true;
}

}  // namespace game
