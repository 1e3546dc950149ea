#pragma once

namespace sa {
class GameObject;
}

namespace scenes {

// The characters on sale, registered with the character catalogue.
void RegisterCharacters();

// The row of character entries under `parent` and the "new character" notice over `overlay`.
void BuildCharacterShop(sa::GameObject* parent, sa::GameObject* overlay);

}  // namespace scenes
