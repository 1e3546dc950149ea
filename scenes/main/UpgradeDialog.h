#pragma once

namespace sa {
class World;
}

namespace scenes {

// The work tables' upgrade dialog: the entries of the tapped table, its telescopes and the remove
// button; a tap on a table opens it.
void BuildUpgradeDialog(sa::World& world);

// The entry and purchase-burst templates the dialog instantiates.
void RegisterUpgradeTemplates();

}  // namespace scenes
