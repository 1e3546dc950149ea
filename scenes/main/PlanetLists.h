#pragma once

namespace sa {
class GameObject;
class World;
}  // namespace sa

namespace game {
class FeaturedPlanetList;
}

namespace scenes {

// The discovery lists (root "PlanetLists": "SafeArea/Panel" with the pages "Planets", "Asteroids" and
// "Featured", chosen by the tabs "Tabs/<page>"), opened from the selling panel's "Lists" button.
void BuildPlanetLists(sa::World& world);

// A featured planet list (the robot expedition's chooser) under `parent`, filling it: its entries
// are the template "SelectExpeditionPlanetButton". Any screen that launches robots may place one;
// every list shares the one pick.
game::FeaturedPlanetList* BuildFeaturedPlanetList(sa::GameObject* parent);

}  // namespace scenes
