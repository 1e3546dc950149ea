#pragma once

namespace sa {
class GameObject;
class Services;
class World;
}  // namespace sa

namespace scenes {

// "SampleScene", the game's one main scene.
void BuildMainScene(sa::World& world);

// What each subsystem requires of the others, the providers that belong to no one part of the scene
// and the features not built yet (each part binds the providers it builds).
void BindMainServices(sa::Services& services);

// Its parts, each on its own canvas or root.
void BuildManagers(sa::World& world);
void BuildHud(sa::World& world);
void BuildPopups(sa::World& world);
void BuildBeginScreen(sa::World& world);
void BuildBlackScreen(sa::World& world);

}  // namespace scenes
