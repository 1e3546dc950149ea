/*
 * Flips the shared VIEW flag, which ActionOnDetailSwitch reads in its own Update, then matches the
 * button's picture and its blinking to it.
 */
#include "game/presentation/panels/DetailSwitcher.h"

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

namespace game {

void DetailSwitcher::Switch() {
    VIEW = !VIEW;
    if (sa::Image* img = image.get()) {
        if (VIEW) {
            img->SetSprite(view);
            img->SetAlpha(kViewAlpha);
        } else {
            img->SetSprite(notView);
        }
    }
    if (sa::Component* blink = imageBlink.get()) blink->SetEnabled(!VIEW);
}

}  // namespace game
