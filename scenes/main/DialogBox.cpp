#include "scenes/main/DialogBox.h"

#include "engine/core/Log.h"
#include "engine/ui/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/SafeArea.h"
#include "game/presentation/audio/Mouth.h"
#include "game/presentation/buttons/PressButton.h"
#include "game/presentation/dialog/Dialog.h"
#include "game/presentation/dialog/DialogTouch.h"
#include "game/presentation/dialog/DialogVoice.h"
#include "game/presentation/dialog/HelpConversation.h"
#include "scenes/build/UiBuilder.h"
#include "scenes/main/MainSceneParts.h"

namespace scenes {

namespace {

constexpr sa::Vec2 kFaceSize{280.f, 280.f};
// The faces draw their closed mouth as a line at (280, 384..392) of the 560 px art; the moving mouth
// hangs from its top edge there (less the pages' default mouth offset, so a page that keeps the
// default puts it right on the line).
constexpr sa::Vec2 kMouthAnchor{0.5f - 4.2f / 280.f, (560.f - 384.f) / 560.f - 4.3f / 280.f};

void AddHelpButton(sa::World& world) {
    sa::GameObject* help = MakeBarTile(world, "Help", "dialog_help", "Help");
    if (!help) {
        sa::Log::Warning("DialogBox: no HUD bottom bar for the help button");
        return;
    }
    auto* button = help->AddComponent<game::PressButton>();
    button->pressedChildY = -8.f;
    button->onClick.AddListener([] { game::HelpConversation::Play(); });
}

}  // namespace

void BuildDialogBox(sa::World& world) {
    sa::GameObject* canvas = MakeCanvas(world, "DialogBox", 300);
    auto* dialog = canvas->AddComponent<game::Dialog>();
    auto* voice = canvas->AddComponent<game::DialogVoice>();
    voice->duration = 0.4f;
    sa::GameObject* safe = MakeFill(canvas, "SafeArea");
    safe->AddComponent<sa::SafeArea>();

    sa::GameObject* box = MakeRect(safe, "Box", anchor::kBottom, {0.f, 32.f}, {1016.f, 520.f});
    // Opaque: a pointed-at target under the box must not show through it as if it were in reach.
    AddImage(box, sa::Color::White(), "dialog_box", 64.f)->SetRaycastTarget(true);
    box->AddComponent<sa::CanvasGroup>();
    box->AddComponent<sa::Animator>();
    box->AddComponent<game::DialogTouch>();

    sa::GameObject* face = MakeRect(box, "Face", anchor::kTopLeft, {36.f, -36.f}, kFaceSize);
    auto* faceImage = AddImage(face, sa::Color::White(), game::HelpConversation::kFace);
    sa::GameObject* mouthObj = MakeRect(face, "Mouth", kMouthAnchor, {0.f, 0.f}, {52.f, 24.f});
    // Pivot on the top edge: the mouth opens downward from the line and shuts back onto it.
    mouthObj->GetComponent<sa::RectTransform>()->SetPivot({0.5f, 1.f});
    AddImage(mouthObj, sa::Color::White(), "dialog_mouth")->SetRaycastTarget(false);
    auto* mouth = mouthObj->AddComponent<game::Mouth>();

    auto* name = AddLabel(MakeRect(box, "Name", anchor::kTopLeft, {348.f, -36.f}, {632.f, 72.f}), "",
                          type::kHeading, palette::kPrimary, true, sa::UiAlign::MiddleLeft);
    auto* text = AddLabel(MakeRect(box, "Text", anchor::kTopLeft, {348.f, -124.f}, {632.f, 300.f}), "",
                          type::kBody, palette::kText, false, sa::UiAlign::UpperLeft);
    sa::GameObject* hint = MakeRect(box, "Hint", anchor::kBottomRight, {-36.f, 28.f}, {600.f, 48.f});
    AddLabel(hint, "", type::kSmall, palette::kTextSecondary, false, sa::UiAlign::MiddleRight);
    hint->SetActive(false);

    dialog->dialog = sa::Handle<sa::GameObject>(box);
    dialog->uiText = sa::Handle<sa::Label>(text);
    dialog->actorName = sa::Handle<sa::Label>(name);
    dialog->character = sa::Handle<sa::Image>(faceImage);
    dialog->mouth = sa::Handle<game::Mouth>(mouth);
    dialog->audioFade = sa::Handle<game::DialogVoice>(voice);
    dialog->continueHint = sa::Handle<sa::GameObject>(hint);
    dialog->clearTopOffset = 448.f;  // under the top bar and the news ticker
    box->SetActive(false);

    AddHelpButton(world);
}

namespace {
const bool kRegistered = MainSceneParts::Add({"DialogBox", order::kDialog, BuildDialogBox});
}  // namespace

}  // namespace scenes
