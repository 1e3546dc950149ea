#pragma once

namespace sa {
class World;
}

namespace scenes {

// The news ticker strip under the balances bar, with the news manager.
void BuildNewsTicker(sa::World& world);

}  // namespace scenes
