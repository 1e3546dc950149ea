#pragma once

namespace sa {
class World;
}

namespace scenes {

// The crypto-coin market: the price walking with play time, the coin balance, a chart of recent
// prices and the buy, sell and push buttons; opened from the HUD's coin counter and the bottom bar.
void BuildMarketPanel(sa::World& world);

}  // namespace scenes
