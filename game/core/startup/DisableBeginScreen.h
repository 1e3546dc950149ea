#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace sa {
class GameObject;
}

namespace game {

// The begin screen's play button: fades to black, starts the menu music and uncovers the game.
class DisableBeginScreen : public sa::Component {
  public:
    // False when the program starts; true once the player has left the begin screen. Never reset.
    static inline bool DISABLED_BEGIN_SCREEN = false;

    sa::Handle<sa::GameObject> beginScreen;
    std::function<void()> menuAudioFade;  // starts the menu music fader

    void Play();
};

}  // namespace game
