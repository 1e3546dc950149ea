#pragma once

namespace sa {
class GameObject;
}

namespace scenes {

// A card of the theme choice, named `name`: its outline (the card's own image), a panel with the
// theme's picture and its name. A tap switches to `theme` behind the black fade and closes `closes`
// (when given) while the screen is black.
sa::GameObject* MakeThemeCard(sa::GameObject* parent, const char* name, const char* theme, const char* sprite,
                              sa::GameObject* closes, float x, float size);

}  // namespace scenes
