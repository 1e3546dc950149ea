#pragma once

namespace sa {
class World;
}

namespace scenes {

// The table shop (root "TableShop": "SafeArea/Dialog" with one entry per kind of table under
// "Offers/<kind>", its price button "Buy" and padlock; "SafeArea/NewTable" shows the table just bought).
void BuildTableShop(sa::World& world);

}  // namespace scenes
