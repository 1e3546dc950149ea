/*
 * Connects one chooser entry to its list: a click passes the entry to the list, and every frame
 * the entry redraws itself from the list's current pick and the robots' work. It stores no
 * selected state of its own, so a pick moved elsewhere needs no message to the old entry.
 */
#include "game/discoveries/planets/SelectExpeditionPlanetButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/discoveries/StarCatalogue.h"
#include "game/discoveries/planets/FeaturedPlanetList.h"
#include "game/presentation/buttons/PressButton.h"
#include "game/presentation/tags/MultiTag.h"

namespace game {

namespace {
constexpr sa::Color kPicked{0.f, 1.f, 0.f, 1.f};
}  // namespace

void SelectExpeditionPlanetButton::Start() {
    // Guards against a second listener if Start runs again.
    if (PressButton* b = button.get(); b && !listening_) {
        listening_ = true;
        sa::Handle<SelectExpeditionPlanetButton> self(this);
        b->onClick.AddListener([self] {
            if (SelectExpeditionPlanetButton* s = self.get()) s->Select();
        });
    }
}

void SelectExpeditionPlanetButton::Select() {
    if (FeaturedPlanetList* list = featuredPlanetList.get()) list->SelectedStar(*this);
    const auto warnings = MultiTag::FindObjectsContainingTag(kWarnTag);
    // Only the first object found with the tag is hidden, and it is hidden even when the list is
    // gone.
    if (!warnings.empty()) warnings.front()->SetActive(false);
}

bool SelectExpeditionPlanetButton::IsSelected() const {
    const FeaturedPlanetList* list = featuredPlanetList.get();
    return list && list->selectedButton.get() == this;
}

void SelectExpeditionPlanetButton::Update(float) {
    const bool working = StarCatalogue::HasPlanetAvailableRobotPlanets(starEntity.name);
    // Checked each frame, so the entry locks or unlocks while the chooser is open.
    if (PressButton* b = button.get()) b->enabled = !working;
    if (sa::GameObject* ok = okIcon.get()) ok->SetActive(working);
    if (sa::Image* i = image.get()) i->SetColor(IsSelected() ? kPicked : sa::Color::White());
}

}  // namespace game
