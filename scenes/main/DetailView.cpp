/*
 * Adds a details tile to the HUD bottom bar and connects its press to a DetailSwitcher, which
 * holds the two icon names and the tile's image.
 */
#include "scenes/main/DetailView.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "game/presentation/buttons/PressButton.h"
#include "game/presentation/panels/DetailSwitcher.h"
#include "scenes/build/UiBuilder.h"
#include "scenes/main/MainSceneParts.h"

namespace scenes {

namespace {
constexpr const char* kView = "hud_details_on";
constexpr const char* kNotView = "hud_details_off";
}  // namespace

void BuildDetailView(sa::World& world) {
    // Each start of the game shows details, whatever the last run left.
    game::DetailSwitcher::VIEW = true;
    // The tile starts with the kView icon to agree with VIEW being true; change one and the other
    // must follow.
    sa::GameObject* tile = MakeBarTile(world, "DetailsButton", kView, "Details");
    if (!tile) {
        sa::Log::Warning("DetailView: no HUD bottom bar for the details button");
        return;
    }
    auto* button = tile->AddComponent<game::PressButton>();
    button->pressedChildY = -8.f;
    auto* switcher = tile->AddComponent<game::DetailSwitcher>();
    switcher->view = kView;
    switcher->notView = kNotView;
    // If the tile has no "Icon" child, the switcher's image handle stays unset, but presses still
    // reach Switch.
    if (sa::GameObject* icon = tile->Find("Icon"))
        switcher->image = sa::Handle<sa::Image>(icon->GetComponent<sa::Image>());
    sa::Handle<game::DetailSwitcher> self(switcher);
    button->onClick.AddListener([self] {
        if (game::DetailSwitcher* s = self.get()) s->Switch();
    });
}

namespace {
// After the help button, so it closes the row.
const bool kRegistered = MainSceneParts::Add({"DetailView", order::kDialog + 2, BuildDetailView});
}  // namespace

}  // namespace scenes
