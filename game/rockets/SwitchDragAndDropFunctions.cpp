/*
 * Flips one flag and keeps the button's picture in step with it, using the sprite captured at
 * start.
 */
#include "game/rockets/SwitchDragAndDropFunctions.h"

#include "engine/ui/Image.h"

namespace game {

void SwitchDragAndDropFunctions::Start() {
    if (sa::Image* image = buttonImage.get()) defaultSprite = image->sprite();
}

void SwitchDragAndDropFunctions::Switch() {
    ENABLE_DRAG_AND_DROP_FUNCS = !ENABLE_DRAG_AND_DROP_FUNCS;
    sa::Image* image = buttonImage.get();
    if (!image) return;
    // With no disabled sprite set, switching off leaves the picture as it is.
    if (!ENABLE_DRAG_AND_DROP_FUNCS && !spriteWhenDisabled.empty())
        image->SetSprite(spriteWhenDisabled);
    else if (ENABLE_DRAG_AND_DROP_FUNCS)
        image->SetSprite(defaultSprite);
}

}  // namespace game
