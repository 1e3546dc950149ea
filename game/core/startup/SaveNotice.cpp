/*
 * Collects notices about the save in a queue and shows them one at a time in a single pop-up.
 * Start queues what the store and an import report, Update watches for the disk filling up during
 * play, and Tell lets other code add its own. The front of the queue is the notice on screen, and
 * it stays there until Close removes it. Texts wait in English and are translated each time they
 * are shown.
 */
#include "game/core/startup/SaveNotice.h"

#include "engine/core/GameObject.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Label.h"
#include "engine/util/TextUtil.h"
#include "game/core/store/PlayerStore.h"
#include "game/core/store/SaveTransfer.h"
#include "game/core/translation/Translation.h"

namespace game {

namespace {

std::string FolderOf(const sa::PreferenceStore& store) {
    // A bare file name such as "save.db" has no parent path, so "." stands in and the sentence
    // still names a folder.
    return store.DbPath().has_parent_path() ? store.DbPath().parent_path().string() : std::string(".");
}

}  // namespace

std::string SaveNotice::MovedAsideText() {
    return "Your saved game could not be read, so a new game has started. The old save was kept as {0} in "
           "the folder {1}; nothing was deleted.";
}

std::string SaveNotice::CannotSaveText(sa::StoreSaveProblem problem) {
    switch (problem) {
        case sa::StoreSaveProblem::ReadOnly:
            return "The game cannot save, because the save in the folder {0} cannot be written to. You can "
                   "play, but progress made now will not be kept.";
        case sa::StoreSaveProblem::DiskFull:
            return "The game cannot save, because the disk is full. You can play, but progress made now will "
                   "not be kept.";
        case sa::StoreSaveProblem::KeyFile:
            return "The game cannot save, because the key file of the save in the folder {0} cannot be read. "
                   "You can play, but progress made now will not be kept.";
        case sa::StoreSaveProblem::LockFile:
            return "The game cannot save, because the save folder {0} cannot be locked for this game. You "
                   "can "
                   "play, but progress made now will not be kept.";
        // Listed without a text of their own: both end in the general sentence below the switch.
        // Start does not ask for None.
        case sa::StoreSaveProblem::None:
        case sa::StoreSaveProblem::FileError:
            break;
    }
    return "The game cannot save, because the save in the folder {0} cannot be read. It is left as it is. "
           "You can play, but progress made now will not be kept.";
}

std::string SaveNotice::DiskFilledText() {
    return "The disk is full, so the game cannot save now. Free some space and it saves again by itself; "
           "what you play until then is lost if the game closes first.";
}

void SaveNotice::Start() {
    const sa::PreferenceStore* store = PlayerStore::SaveFile();
    if (!store) return;
    const std::string folder = FolderOf(*store);
    if (store->WasReset())
        Queue({"Saved game damaged", MovedAsideText(), {store->MovedAsideAs().filename().string(), folder}});
    // Independent of the reset above: a store can report both, and the damaged save is then told
    // first.
    if (const sa::StoreSaveProblem p = store->SaveProblem(); p != sa::StoreSaveProblem::None) {
        Queue({"Progress will not be kept", CannotSaveText(p), {folder}});
        // Without this, the first Update would find the disk full and queue a second notice about
        // the same problem.
        diskFullTold_ = p == sa::StoreSaveProblem::DiskFull;
    }
    if (SaveTransfer::Outcome imported = SaveTransfer::TakeImportedNotice(); imported.done)
        Queue({imported.title, imported.text, imported.args});
}

void SaveNotice::Tell(std::string title, std::string text, std::vector<std::string> args) {
    Queue({std::move(title), std::move(text), std::move(args)});
}

void SaveNotice::Update(float) {
    // A language chosen while a notice shows applies to it at once.
    if (!queue_.empty() && shownLanguage_ != Translation::CURRENT_LANG) Show();
    const sa::PreferenceStore* store = PlayerStore::SaveFile();
    if (!store) return;
    const bool full = store->SaveProblem() == sa::StoreSaveProblem::DiskFull;
    if (full && !diskFullTold_) Queue({"Disk full", DiskFilledText(), {}});
    // Follows the state on every frame, so only a change to full is told. For full readings of no,
    // yes, yes, no, yes, two notices are queued.
    diskFullTold_ = full;  // told once each time the disk fills up
}

void SaveNotice::Queue(Notice notice) {
    queue_.push_back(std::move(notice));
    // Only a notice that enters an empty queue is shown at once; later ones must not replace the
    // one being read.
    if (queue_.size() == 1) Show();
}

void SaveNotice::Show() {
    sa::GameObject* p = popUp.get();
    // The empty check also protects front(), which must not be called on an empty queue.
    if (!p || queue_.empty()) return;
    const Notice& n = queue_.front();
    // Remembered so that Update redraws the notice only after the language has changed.
    shownLanguage_ = Translation::CURRENT_LANG;
    if (sa::Label* t = title.get()) t->SetText(Translation::Translate(n.title));
    if (sa::Label* m = message.get())
        m->SetText(sa::TextUtil::FormatWith(Translation::Translate(n.text), n.args));
    if (sa::Label* c = closeLabel.get()) c->SetText(Translation::Translate("Close"));
    p->SetActive(true);
    p->SetAsLastSibling();
}

void SaveNotice::Close() {
    // Removes the notice on screen, which makes the next one the front for Show. With nothing
    // queued, the call just hides the pop-up.
    if (!queue_.empty()) queue_.erase(queue_.begin());
    if (queue_.empty()) {
        if (sa::GameObject* p = popUp.get()) p->SetActive(false);
        return;
    }
    Show();
}

}  // namespace game
