#pragma once

namespace sa {
class World;
}

namespace scenes {

// The selling panel: counts and prices of every type and class of discovery with their sell buttons,
// the ore stock, "sell everything", and the shop's managers; opened from the bottom bar.
void BuildSellingPanel(sa::World& world);

}  // namespace scenes
