#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace sa {
class Button;
class GameObject;
class Label;
}  // namespace sa

namespace game {

// The local advert stand-in on screen: while its video plays, a full-screen panel with the countdown
// and a close button. Closing before the countdown ends skips the video. Does nothing when the
// platform's own service is in use (it draws its own adverts).
class AdvertVideoPanel : public sa::Component {
  public:
    sa::Handle<sa::GameObject> panel;
    sa::Handle<sa::Label> countdown;
    sa::Handle<sa::Button> close;
    sa::Handle<sa::Button> video;  // a tap on the picture counts as a click on the advert

  protected:
    void Start() override;
    void Update(float dt) override;
};

}  // namespace game
