#include "game/core/startup/DisableBeginScreen.h"

#include "engine/core/GameObject.h"
#include "game/core/startup/BlackScreenTransition.h"

namespace game {

void DisableBeginScreen::Play() {
    auto leave = [self = sa::Handle<DisableBeginScreen>(this)] {
        // The begin screen may be gone with its scene by the time the screen is black.
        if (DisableBeginScreen* s = self.get()) {
            if (s->menuAudioFade) s->menuAudioFade();
            if (sa::GameObject* screen = s->beginScreen.get()) screen->SetActive(false);
        }
        DISABLED_BEGIN_SCREEN = true;
    };
    if (BlackScreenTransition* transition = BlackScreenTransition::Get()) {
        transition->StartTransition(std::move(leave));
    } else {
        leave();
    }
}

}  // namespace game
