#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/LogKind.h"

namespace sa {
class GameObject;
class Label;
}  // namespace sa

namespace game {

// The error pop-up: while enabled, every exception that reaches the log is shown with its message
// and stack trace, and the game runs on.
class ExceptionHandle : public sa::Component {
  public:
    static constexpr const char* kTitle = "Error";

    sa::Handle<sa::GameObject> PopUp;  // its first child carries the title label
    sa::Handle<sa::Label> message;
    std::string error;  // the last error text

    void Hide();

    // What the log subscription calls; open for the front end's own reporting.
    void OnLogMessage(sa::LogKind kind, const std::string& text, const std::string& stack);

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }

  private:
    int subscription_ = 0;
    bool showing_ = false;  // an error raised while showing one must not recurse
};

}  // namespace game
