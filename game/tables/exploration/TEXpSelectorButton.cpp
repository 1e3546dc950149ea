/*
 * Hands its planet to the owning table as the target, and tints itself by comparing its own record
 * with the target the table has stored.
 */
#include "game/tables/exploration/TEXpSelectorButton.h"

#include "engine/ui/Image.h"
#include "game/presentation/buttons/PressButton.h"
#include "game/tables/exploration/TPlanetExplorator.h"

namespace game {

namespace {
constexpr sa::Color kTarget{0.f, 1.f, 1.f, 1.f};
}  // namespace

std::optional<StarEntity2> TEXpSelectorButton::GetPlanetTarget() const {
    const TPlanetExplorator* table = planetExplorator.get();
    return table ? table->GetPlanetTarget() : std::nullopt;
}

void TEXpSelectorButton::Start() {
    if (sa::Image* i = picture.get()) i->SetSprite(starEntity.GetSpriteName());
    // The flag keeps a second Start from adding a second listener.
    if (PressButton* b = button.get(); b && !listening_) {
        listening_ = true;
        sa::Handle<TEXpSelectorButton> self(this);
        b->onClick.AddListener([self] {
            if (TEXpSelectorButton* s = self.get()) s->Choose();
        });
    }
    Refresh();
}

void TEXpSelectorButton::Choose() {
    TPlanetExplorator* table = planetExplorator.get();
    if (!table) return;
    table->SetPlanetTarget(starEntity);
    // The rebuild calls Destroy on the table's entries, this one included, so use no member after
    // it. The new entries take their tint in Start.
    table->RefreshPlanetSelector();
}

void TEXpSelectorButton::Refresh() {
    const auto target = GetPlanetTarget();
    if (!target) return;  // no target: the entry keeps its colour
    // Records are compared by their JSON text, so every written field must match.
    if (sa::Image* i = image.get())
        i->SetColor(target->ToJsonText() == starEntity.ToJsonText() ? kTarget : sa::Color::White());
}

}  // namespace game
