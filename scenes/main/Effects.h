#pragma once

namespace sa {
class World;
}

namespace scenes {

// The reward effects: the canvas the icons fly on, the four streams aimed at the HUD counters, the
// bubbles, the "-cost" under the money counter, and the economy's effect hooks.
void BuildEffects(sa::World& world);
// The level-up panel's burst, sound and star pop; runs once the pop-ups exist.
void BuildLevelUpEffects(sa::World& world);

}  // namespace scenes
