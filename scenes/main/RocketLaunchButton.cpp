// The builder's launch button, in the slot its screen keeps for it, and the launches' handlers on
// the builder's outcome lists.
#include "engine/core/World.h"
#include "game/core/translation/TextTranslater.h"
#include "game/presentation/buttons/PressButton.h"
#include "game/rockets/RocketBuilder.h"
#include "scenes/build/UiBuilder.h"
#include "scenes/main/MainSceneParts.h"

namespace scenes {

void BuildRocketLaunchButton(sa::World& world) {
    auto* builder = world.FindObjectOfType<game::RocketBuilder>(true);
    if (!builder) return;
    builder->BindLaunches();
    sa::GameObject* slot = builder->launchButtonSlot.get();
    if (!slot) return;
    game::PressButton* launch = MakePressButton(slot, "Launch", "Launch", anchor::kCenter, {0.f, 0.f}, {220.f, 132.f});
    launch->gameObject().Find("Text")->AddComponent<game::TextTranslater>();
    sa::Handle<game::RocketBuilder> self(builder);
    launch->onClick.AddListener([self] {
        if (game::RocketBuilder* b = self.get()) b->RealLaunch();
    });
}

namespace {
const bool kRegistered = MainSceneParts::Add({"RocketLaunchButton", order::kPanels + 6, BuildRocketLaunchButton});
}  // namespace

}  // namespace scenes
