#pragma once

namespace sa {
class GameObject;
class World;
}
namespace game {
class CharacterProvider;
}

namespace scenes {

// The characters on sale as the scene's inactive assets (one child per id, each with its look), from
// which the mascot is shown.
sa::GameObject* BuildCharacterAssets(sa::World& world);

// The row of character entries under `parent` and the "new character" notice over `overlay`. Choosing
// an owned character other than the one `mascot` shows brings up `mascotNote`, since the mascot
// changes only when the panel next opens.
void BuildCharacterShop(sa::GameObject* parent, sa::GameObject* overlay, game::CharacterProvider* mascot,
                        sa::GameObject* mascotNote);

}  // namespace scenes
