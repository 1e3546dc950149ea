#pragma once
#include <functional>

#include "engine/core/Action.h"
#include "engine/core/GameObject.h"

namespace game {

class ItemButton;

// What the panel components reach in areas built beside them: the game's own press button, the
// shrink animation and the corporation offers. Each area fills its entry when it is linked in;
// while one is empty the components fall back as their comments say and log why.
struct PanelHooks {
    // The click list of the press button on the object, or nullptr when it has none.
    static inline std::function<sa::Action<>*(sa::GameObject& object)> pressButtonClick;
    // Gives the object's shrink animation `onFinish` as its only finish action and plays it; false
    // when the object has no shrink animation.
    static inline std::function<bool(sa::GameObject& object, std::function<void()> onFinish)> playShrink;
    // Puts a corporation buy button in the item button's place, with the item's id, price, new item
    // panel, new item icon, price label and icon; false when it could not.
    static inline std::function<bool(ItemButton& item)> makeCorporationBuyButton;

    static void Reset() {
        pressButtonClick = {};
        playShrink = {};
        makeCorporationBuyButton = {};
    }
};

}  // namespace game
