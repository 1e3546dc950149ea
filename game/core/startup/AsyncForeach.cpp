/*
 * Handles one list item per FixedUpdate on an object made for the purpose, which then destroys
 * itself. Three items take three steps, and the end callback runs on the fourth.
 */
#include "game/core/startup/AsyncForeach.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace game {

AsyncForeach* AsyncForeach::Run(std::vector<std::any> list, std::function<void(std::any&)> func,
                                std::function<void()> onEnd) {
    sa::World* world = sa::World::Current();
    if (!world) throw std::logic_error("AsyncForeach.Run needs a running world");
    auto* runner = world->CreateObject("AsyncForeach")->AddComponent<AsyncForeach>();
    runner->end = std::move(onEnd);
    runner->list = std::move(list);
    runner->func = std::move(func);
    runner->run = true;
    runner->max = runner->list.size();
    runner->index = 0;
    return runner;
}

void AsyncForeach::FixedUpdate(float) {
    if (!run) return;
    if (index < list.size()) {
        // Advance first: an item whose handler throws is skipped, not retried on every step.
        const size_t i = index++;
        if (func) func(list[i]);
        return;
    }
    // Cleared first, so a further step cannot finish twice.
    run = false;
    world().Destroy(&gameObject());
    // `end` is a member, so this relies on Destroy leaving the component alive until the call
    // returns.
    if (end) end();
}

}  // namespace game
