#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/store/StoreTypes.h"

namespace sa {
class GameObject;
class Label;
}  // namespace sa

namespace game {

// Tells the player what happened to the save, in a pop-up over everything: at start, that a damaged
// save was set aside (with the kept file's name) or that the game cannot save (and why); during play,
// that the disk filled up. One notice at a time, each closed by its button; nothing is deleted.
class SaveNotice : public sa::Component {
  public:
    sa::Handle<sa::GameObject> popUp;
    sa::Handle<sa::Label> title;
    sa::Handle<sa::Label> message;
    sa::Handle<sa::Label> closeLabel;  // "Close", in the language of the notice

    // The pop-up's button: hides it, or shows the next notice waiting.
    void Close();
    bool Showing() const { return !queue_.empty(); }
    // Any other word about the save (an export or import), in English as the languages table has it.
    void Tell(std::string title, std::string text, std::vector<std::string> args);

    // The sentences in English, as the table has them ({0} the kept file, {1} or {0} the folder).
    static std::string MovedAsideText();
    static std::string CannotSaveText(sa::StoreSaveProblem problem);
    static std::string DiskFilledText();

  protected:
    void Start() override;
    void Update(float dt) override;

  private:
    struct Notice {
        std::string title;  // English, translated when shown
        std::string text;
        std::vector<std::string> args;
    };
    void Queue(Notice notice);
    void Show();

    std::vector<Notice> queue_;
    std::string shownLanguage_;
    bool diskFullTold_ = false;  // for this run of failing commits
};

}  // namespace game
