#pragma once

namespace sa {
class GameObject;
class World;
}

namespace scenes {

// The characters on sale as the scene's inactive assets (one child per id, each with its look), from
// which the mascot is shown.
sa::GameObject* BuildCharacterAssets(sa::World& world);

// The row of character entries under `parent` and the "new character" notice over `overlay`.
void BuildCharacterShop(sa::GameObject* parent, sa::GameObject* overlay);

}  // namespace scenes
