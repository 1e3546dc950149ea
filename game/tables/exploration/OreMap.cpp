/*
 * Redraws ore stocks and robot marks from the player's store and the star catalogue, at once when
 * enabled and again when the frame times added up in Update reach a second.
 */
#include "game/tables/exploration/OreMap.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "game/core/store/Player.h"
#include "game/core/translation/Translation.h"
#include "game/discoveries/CatalogueKeys.h"
#include "game/discoveries/StarCatalogue.h"

namespace game {

std::array<bool, OreMap::kClasses> OreMap::ClassesWithRobots() {
    std::array<bool, kClasses> out{};
    // A class number outside 0 to 3 is skipped, as it would write past the array.
    for (const StarEntity2& planet : StarCatalogue::GetAvailableRobotPlanets())
        if (planet.classNumber >= 0 && planet.classNumber < kClasses) out[planet.classNumber] = true;
    return out;
}

void OreMap::Refresh() {
    // Restarting the wait here makes a redraw by OnEnable push the next timed one back too.
    sinceRefresh_ = 0.f;
    const std::string caption = Translation::Translate("In stock") + ": ";
    // The shorter list sets the end, so an ore without a label is passed over.
    for (std::size_t i = 0; i < oreIds.size() && i < stockLabels.size(); ++i)
        if (sa::Label* label = stockLabels[i].get())
            label->SetText(caption + Player::FormatNumber(Player::Get(CatalogueKeys::kOreStock.For(oreIds[i]))));
    const std::array<bool, kClasses> robots = ClassesWithRobots();
    for (int c = 0; c < kClasses; ++c)
        if (sa::GameObject* mark = robotMarks[c].get(); mark && mark->activeSelf() != robots[c])
            mark->SetActive(robots[c]);
}

void OreMap::OnEnable() {
    Refresh();
}

void OreMap::Update(float dt) {
    sinceRefresh_ += dt;
    if (sinceRefresh_ >= kRefreshSeconds) Refresh();
}

}  // namespace game
