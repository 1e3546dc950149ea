/*
 * Subscribes to the log while enabled and puts each exception it receives into a pop-up. A
 * subscription id of 0 means not subscribed, so enabling or disabling twice does no harm.
 */
#include "game/core/startup/ExceptionHandle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"

namespace game {

void ExceptionHandle::OnEnable() {
    if (subscription_ != 0) return;
    subscription_ =
        sa::Log::Subscribe([self = sa::Handle<ExceptionHandle>(this)](
                               sa::LogKind kind, const std::string& text, const std::string& stack) {
            if (ExceptionHandle* h = self.get()) h->OnLogMessage(kind, text, stack);
        });
}

void ExceptionHandle::OnDisable() {
    if (subscription_ == 0) return;
    sa::Log::Unsubscribe(subscription_);
    subscription_ = 0;
}

void ExceptionHandle::OnLogMessage(sa::LogKind kind, const std::string& text, const std::string& stack) {
    if (kind != sa::LogKind::Exception || showing_) return;
    // The destructor clears the flag on every way out, even when a label call throws. Otherwise
    // one failed display would silence all later exceptions.
    struct Showing {
        bool& flag;
        explicit Showing(bool& f) : flag(f) { flag = true; }
        ~Showing() { flag = false; }
    } showing(showing_);
    // Stored before the handles are checked, so the text is kept even when there is no pop-up to
    // show it.
    error = "\n" + text + "\n" + stack;
    if (sa::GameObject* popUp = PopUp.get()) {
        popUp->SetActive(true);
        if (sa::GameObject* head = popUp->child(0)) {
            if (auto* title = head->GetComponent<sa::Label>()) title->SetText(kTitle);
        }
    }
    if (sa::Label* label = message.get()) label->SetText(error);
}

void ExceptionHandle::Hide() {
    if (sa::GameObject* popUp = PopUp.get()) popUp->SetActive(false);
}

}  // namespace game
