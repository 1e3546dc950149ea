#pragma once

namespace sa {
class World;
}

namespace scenes {

// The advert manager, the rewards panel opened from the bottom bar with its three advert buttons,
// and the local stand-in's full-screen video.
void BuildAdverts(sa::World& world);

}  // namespace scenes
