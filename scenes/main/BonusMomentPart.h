#pragma once

namespace sa {
class World;
}

namespace scenes {

// The bonus moment over every screen (root "BonusMoment": "Moment/Title", "Moment/Announcement",
// "Moment/SafeArea/TapArea", "Moment/SafeArea/Pot", "Moment/SafeArea/Skip"), the bonus locks of the
// begin screen and the minigames' screens, and the news line hidden while the player taps.
void BuildBonusMoment(sa::World& world);

}  // namespace scenes
