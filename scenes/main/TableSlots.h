#pragma once

namespace sa {
class World;
}

namespace scenes {

// The slot grids on every department floor ("<code>Department/Slots/Tables/<id>", each cell with its
// slot "PTAdd"), the dressed finder tables, their progress widgets on the screen canvas "TableSlotsUi"
// (tagged "TimersPlace", also holding each slot's price button named after the slot) and the table
// effects.
void BuildTableSlots(sa::World& world);

}  // namespace scenes
