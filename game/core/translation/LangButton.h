#pragma once
#include <string>

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace sa {
class Button;
class GameObject;
class Image;
}  // namespace sa

namespace game {

// A language button of the begin screen: chooses the language, then leads on to the planet theme
// choice. The skip button takes the language chosen last and goes straight to play.
class LangButton : public sa::Component {
  public:
    static constexpr const char* kUndefined = "Undefined";
    static constexpr float kSwitchDelay = 0.4f;

    std::string lenguage = "en-US";
    sa::Action<const std::string&> screenAnimator;  // fires a trigger on the begin screen's animator
    sa::Handle<sa::Image> langIcon;
    sa::Handle<sa::GameObject> skipButton;
    sa::Handle<sa::Button> playPressButton;

    static std::string GetLang();
    static void SetLang(const std::string& lang);

    void Choose();
    void Skip();

  protected:
    void Start() override;
};

}  // namespace game
