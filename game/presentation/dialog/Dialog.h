#pragma once
#include <optional>

#include "engine/util/Rect.h"
#include "engine/util/Vec2.h"
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/util/Vec3.h"
#include "game/presentation/dialog/DialogGuide.h"

namespace sa {
class GameObject;
class Image;
class Label;
}  // namespace sa

namespace game {

class Mouth;
class DialogTouch;
class DialogVoice;

// The conversation box: a speaker says a sequence of pages, each typed out letter by letter (in
// UTF-16 units). A touch completes a page still typing, the next touch passes it; the last page passed
// closes the box. Tutorials and the alien messages speak through it.
class Dialog : public sa::Component {
  public:
    float delay = 0.1f;  // seconds between two typed letters
    std::string text;    // the current page, translated
    std::u16string textChars;
    bool show = false;  // typing runs
    int charIndex = 0;
    int dialogGuideIndex = 0;
    bool firstTouch = false;  // the page is complete; the next skip passes it
    float count = 0.f;        // seconds since the last typed letter
    std::u16string stringBuilder;
    std::vector<DialogGuide> dialogGuides;

    // Set by the scene.
    sa::Handle<sa::Label> uiText, actorName;
    sa::Handle<sa::GameObject> dialog;  // the box; carries the DialogTouch
    sa::Handle<Mouth> mouth;
    sa::Handle<sa::Image> character;
    sa::Handle<DialogVoice> audioFade;
    sa::Handle<sa::GameObject> continueHint;  // shown while a complete page waits for a touch
    // Where the box goes while a pointed-at target lies under its place at the bottom: this far below
    // the top of its parent, in canvas units (0: it never moves).
    float clearTopOffset = 0.f;

    static Dialog* GetDialog();

    void Show(const sa::Vec3& mouthPosition, std::vector<DialogGuide> dialogs);
    void Show(std::vector<DialogGuide> dialogs);
    void ShowSingle(DialogGuide page);
    void Skip();
    void SkipFromTouch();
    void SkipToNext(float delay);
    void Hide();
    void Stop() { show = false; }
    void DisableTouch() { SetTouch(false); }
    void EnableTouch() { SetTouch(true); }

    // A conversation is on screen (from Show until Hide).
    bool IsOpen() const { return open_; }
    // What the text label shows.
    std::string ShownText() const;
    // Keeps the box off a screen point (pixels, bottom-left origin) the player must see and tap:
    // at the top while the point lies under its place at the bottom, there again otherwise.
    void KeepClearOf(std::optional<sa::Vec2> screenPoint);
    bool MovedClear() const { return movedClear_; }

  protected:
    void Update(float dt) override;

  private:
    const DialogGuide* Page() const;
    void SetTouch(bool on);
    void SetMouthPosition(const sa::Vec3& p);
    void Mute(bool on);
    void Voice(float from, float to);
    void SetLabel(const std::string& s);
    void ShowHint(bool on);
    // Runs a page action; false when the action replaced or closed the conversation.
    bool Run(const DialogGuide::PageAction& action, const char* what);

    static inline sa::Handle<Dialog> reference_;
    unsigned conversation_ = 0;  // counts Show and Hide, so an action that starts or ends one is seen
    bool open_ = false;
    void PlaceClear();
    bool movedClear_ = false;
    bool wantClear_ = false;
    sa::Rect homeRect_{};  // the box's screen rect at the bottom, taken while it is there
    struct Placement {
        sa::Vec2 anchorMin, anchorMax, pivot, position;
    } home_{};
};

}  // namespace game
