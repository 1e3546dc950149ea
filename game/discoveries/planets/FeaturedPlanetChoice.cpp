/*
 * Keeps one shared pick among the stored featured planets and a number that tells lists when to
 * rebuild. The pick is never trusted as it stands: both setting and reading it compare it with the
 * records stored at that moment.
 */
#include "game/discoveries/planets/FeaturedPlanetChoice.h"

#include "game/core/store/Player.h"
#include "game/discoveries/CatalogueKeys.h"

namespace game {

std::vector<FeaturedPlanetSelection> FeaturedPlanetChoice::Stored() {
    std::vector<FeaturedPlanetSelection> out;
    for (int c = 3; c >= 0; --c) {
        const Key<std::string> key = CatalogueKeys::FeaturedPlanet(c);
        if (!Player::Has(key)) continue;
        std::string text = Player::Get(key);
        // An empty record is parsed as an empty object, so its class still gets an entry.
        if (text.empty()) text = "{}";
        out.push_back({key.name(), StarEntity2::FromJson(text)});
    }
    return out;
}

bool FeaturedPlanetChoice::IsLive(const FeaturedPlanetSelection& selection) {
    for (const auto& stored : Stored())
        if (stored.key == selection.key) return stored.planet == selection.planet;
    return false;
}

void FeaturedPlanetChoice::OnFeaturedPlanet(const std::string&) {
    ++generation_;
}

std::optional<FeaturedPlanetSelection> FeaturedPlanetChoice::Selected() {
    if (selected_ && !IsLive(*selected_)) selected_.reset();
    return selected_;
}

void FeaturedPlanetChoice::Select(const FeaturedPlanetSelection& selection) {
    if (IsLive(selection))
        selected_ = selection;
    else
        selected_.reset();
}

std::string FeaturedPlanetChoice::SelectedKey() {
    const auto s = Selected();
    return s ? s->key : std::string();
}

}  // namespace game
