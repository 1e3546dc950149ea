#pragma once

namespace sa {
class GameObject;
class World;
}  // namespace sa

namespace scenes {

// "SampleScene", the game's one main scene.
void BuildMainScene(sa::World& world);

// Its parts, each on its own canvas or root.
void BuildManagers(sa::World& world);
void BuildHud(sa::World& world);
void BuildPopups(sa::World& world);
void BuildBeginScreen(sa::World& world);
void BuildBlackScreen(sa::World& world);

}  // namespace scenes
