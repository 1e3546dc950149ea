#pragma once

namespace sa {
class GameObject;
class World;
}  // namespace sa

namespace scenes {

// The agency's statistics (root "StatisticsUi": "SafeArea/Panel" with the tabs "Tabs/Money",
// "Tabs/Discoveries", "Tabs/Agency" and their pages "Money", "Discoveries", "Agency", each row
// "<page>/<row>/Value"). Closed at first; the caller opens it. Returns the panel.
sa::GameObject* BuildStatisticsPanel(sa::World& world);

}  // namespace scenes
