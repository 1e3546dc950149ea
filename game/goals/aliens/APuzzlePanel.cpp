/*
 * Runs one row of the alien message list. Init decodes the text with the words unlocked so far,
 * fills the labels and leaves behind the shown_ text and decoded_ flag that the two buttons rely
 * on, so it has to run first. Play sends that text to the conversation box, while Complete pays
 * the reward and stores a completed flag, which the next Init reads back to show the row as done.
 */
#include "game/goals/aliens/APuzzlePanel.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/signals/MissionSignal.h"
#include "game/core/store/Player.h"
#include "game/goals/GoalKeys.h"
#include "game/goals/aliens/ACodeMappingDictionary.h"
#include "game/goals/aliens/AlienScript.h"
#include "game/goals/aliens/PuzzleMessages.h"
#include "game/presentation/buttons/PressButton.h"
#include "game/presentation/dialog/Dialog.h"
#include "game/presentation/dialog/DialogGuide.h"

namespace game {

bool APuzzlePanel::IsCompleted() const {
    return Player::IsUnlocked(GoalKeys::PuzzleCompletedFlag(fragment.id));
}

// Expects fragment and str to be filled in already: str goes in as the coded message and comes out
// as its uncoloured translation.
void APuzzlePanel::Init() {
    if (!hooked_) {
        hooked_ = true;
        // The listeners hold a handle instead of this, so a click that outlives the row finds null
        // and does nothing.
        sa::Handle<APuzzlePanel> self(this);
        if (PressButton* play = playButton.get())
            play->onClick.AddListener([self] {
                if (APuzzlePanel* row = self.get()) row->Play();
            });
        if (PressButton* ok = okButton.get())
            ok->onClick.AddListener([self] {
                if (APuzzlePanel* row = self.get()) row->Complete();
            });
    }
    const bool completedBefore = IsCompleted();
    if (completedBefore) ShowDone();

    bool completed = false;
    std::size_t decodedWords = 0;
    // The coloured text and both word counts have to be taken from str before it is overwritten
    // below.
    const std::string coloured = ACodeMappingDictionary::Translate(str, completed, true, &decodedWords);
    const std::size_t total = ACodeMappingDictionary::Words(str).size();
    str = ACodeMappingDictionary::Translate(str, completed, false);
    decoded_ = completed;

    shown_.clear();
    // For a fixed message outside English the translated words are revealed in proportion: with 3
    // of 6 English words decoded, a translation of 10 words shows 3 * 10 / 6 = 5. English or an
    // unknown id leaves shown_ empty, and the coloured text is drawn in glyphs instead.
    if (const char* english = PuzzleMessages::TextOf(fragment.id))
        shown_ = AlienScript::Localized(english, decodedWords, total, completed);
    if (shown_.empty()) shown_ = AlienScript::Render(coloured);
    if (sa::Label* label = text.get()) label->SetText(shown_);
    if (sa::Label* money = moneyText.get()) money->SetText(std::to_string(fragment.moneyReward));
    if (sa::Label* xp = xpText.get()) xp->SetText(std::to_string(fragment.xpReward));
    if (PressButton* ok = okButton.get()) ok->enabled = decoded_ && !completedBefore;
}

void APuzzlePanel::Play() {
    Dialog* dialog = Dialog::GetDialog();
    if (!dialog) {
        sa::Log::Warning("No conversation box to read the alien message in");
        return;
    }
    DialogGuide page(".", shown_, 0.1f, nullptr, nullptr, kSpeakerPicture, {-99999.f, -99999.f, 0.f});
    page.useVoice = false;
    dialog->Show({-999.f, -999.f, 0.f}, {page});
}

void APuzzlePanel::Complete() {
    // Paid once: an undecoded or already paid message does nothing, whatever reached here.
    if (!decoded_ || IsCompleted()) return;
    const sa::Vec3 at = transform().position();
    Player::AddtMoney(fragment.moneyReward, at, true, true);
    Player::AddtXP(fragment.xpReward, at, true, true);
    Player::ShowSuccess("Completed new puzzle");
    Player::UnlockItem(GoalKeys::PuzzleCompletedFlag(fragment.id));
    Player::Increase(GoalKeys::kCompletedPuzzles, 1);
    // The count has just gone up, so this message is included: with a total of 16, the sixteenth
    // payment reaches 16 and sends the signal.
    if (Player::Get(GoalKeys::kCompletedPuzzles) >= Player::Get(GoalKeys::kPuzzleAmountTotal))
        MissionSignal::TryAndUnlockOne(GoalKeys::kCompletedAllPuzzles);
    ShowDone();
    if (PressButton* ok = okButton.get()) ok->enabled = false;
}

void APuzzlePanel::ShowDone() {
    if (sa::Image* mark = icon.get()) {
        mark->SetSprite(kDoneSprite);
        mark->gameObject().SetActive(true);
    }
}

void APuzzlePanel::Start() {
    const std::int32_t done = Player::Get(GoalKeys::kCompletedPuzzles);
    const std::int32_t total = Player::Get(GoalKeys::kPuzzleAmountTotal);
    // One line per row, not three: a list of sixteen rows starts at every showing.
    sa::Log::Info("Completados: " + std::to_string(done) + " Total: " + std::to_string(total) +
                  " All Puzzes Or Not?: " + (done >= total ? "True" : "False"));
    if (PressButton* ok = okButton.get()) ok->gameObject().SetName(kOkButtonName);
}

}  // namespace game
