#include <memory>

#include "engine/ui/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/SafeArea.h"
#include "game/core/startup/ExceptionHandle.h"
#include "game/presentation/effects/FadeOutAfter.h"
#include "game/core/translation/TextTranslater.h"
#include "game/presentation/buttons/LockExempt.h"
#include "game/presentation/tags/MultiTag.h"
#include "scenes/build/UiBuilder.h"
#include "scenes/main/MainScene.h"
#include "scenes/main/PopupMessages.h"

namespace scenes {

namespace {

// A centred panel that pops in with "Open" and out with "Close", hidden at start, with a Close button.
sa::GameObject* MakePopup(sa::GameObject* canvas, const std::string& name, sa::Vec2 size) {
    sa::GameObject* p = MakeRect(canvas, name, anchor::kCenter, {0.f, 0.f}, size);
    AddPanel(p);
    p->AddComponent<sa::Animator>();
    sa::Button* close = MakeButton(p, "Close", "Close", anchor::kBottom, {0.f, 48.f}, {360.f, 132.f}, false);
    close->gameObject().Find("Text")->AddComponent<game::TextTranslater>();
    close->gameObject().AddComponent<game::LockExempt>();
    sa::Handle<sa::GameObject> self(p);
    close->onClick.AddListener([self] {
        if (sa::GameObject* o = self.get()) o->GetComponent<sa::Animator>()->SetTrigger("Close");
    });
    p->SetActive(false);
    return p;
}

}  // namespace

void BuildPopups(sa::World& world) {
    sa::GameObject* canvas = MakeCanvas(world, "Popups", 200);

    // The warning pop-up: its first child holds the text.
    sa::GameObject* warn = MakePopup(canvas, "NotEnoughWarn", {900.f, 520.f});
    warn->AddComponent<game::MultiTag>()->tags = {"NotEnoughWarn"};
    sa::GameObject* warnText = MakeRect(warn, "Text", anchor::kTop, {0.f, -60.f}, {800.f, 260.f});
    warnText->SetSiblingIndex(0);
    AddLabel(warnText, "", type::kBody, palette::kWarning, true);

    // The success line stays a second and a half, then fades out. It lies over the HUD's date line,
    // where no pop-up or panel reaches, so it never hides a title; touches go through it.
    sa::GameObject* toasts = MakeFill(canvas, "Toasts");
    toasts->AddComponent<sa::SafeArea>();
    sa::GameObject* success = MakeRect(toasts, "CenterScreenWarn", anchor::kTop, {0.f, -226.f}, {1016.f, 112.f});
    AddImage(success, sa::Color::White(), "panel", 64.f)->SetRaycastTarget(false);
    auto* group = success->AddComponent<sa::CanvasGroup>();
    group->SetBlocksRaycasts(false);
    group->SetInteractable(false);
    AddLabel(MakeFill(success, "Text", 16.f), "", type::kHeading, palette::kXp, true);
    auto* fade = success->AddComponent<game::FadeOutAfter>();
    fade->interval = 1.5f;
    fade->fadeDuration = 0.5f;
    success->SetActive(false);

    // The level-up panel with its "XPIcon/Level" label.
    sa::GameObject* levelUp = MakePopup(canvas, "LevelUp", {800.f, 700.f});
    AddLabel(MakeRect(levelUp, "Title", anchor::kTop, {0.f, -50.f}, {700.f, 100.f}), "Level up!", type::kHeading,
             palette::kXp, true)
        ->gameObject()
        .AddComponent<game::TextTranslater>();
    sa::GameObject* star = MakeRect(levelUp, "XPIcon", anchor::kCenter, {0.f, 40.f}, {260.f, 260.f});
    AddImage(star, sa::Color::White(), "icon_xp");
    AddLabel(MakeFill(star, "Level"), "2", type::kHeading * 1.4f, palette::kSpaceDeep, true);

    // The error pop-up; its listener sits on the canvas, which stays active while the pop-up hides.
    sa::GameObject* error = MakePopup(canvas, "ErrorPopUp", {1000.f, 1200.f});
    sa::GameObject* errorTitle = MakeRect(error, "Title", anchor::kTop, {0.f, -40.f}, {900.f, 100.f});
    errorTitle->SetSiblingIndex(0);
    AddLabel(errorTitle, "Error", type::kHeading, palette::kWarning, true);
    sa::Label* errorMessage =
        AddLabel(MakeRect(error, "Message", anchor::kTop, {0.f, -160.f}, {900.f, 820.f}), "", type::kSmall,
                 palette::kText, false, sa::UiAlign::UpperLeft);
    auto* handler = canvas->AddComponent<game::ExceptionHandle>();
    handler->PopUp = sa::Handle<sa::GameObject>(error);
    handler->message = sa::Handle<sa::Label>(errorMessage);

    // What the economy shows goes to these objects.
    auto messages = std::make_shared<PopupMessages>(warn, success, levelUp);
    world.services().Bind<game::IEconomyMessages>(messages);
    // The begin screen is built after this part: it is looked up on the first frame.
    world.AddHook(sa::World::Phase::EndOfFrame,
                  [weak = std::weak_ptr<PopupMessages>(messages), &world, looked = false](float) mutable {
                      const auto m = weak.lock();
                      if (!m) return;
                      if (!looked) {
                          looked = true;
                          m->HoldLevelUpWhile(world.FindPath("BeginCanvas/SwitchTheme"));
                      }
                      m->ShowHeld();
                  });
}

}  // namespace scenes
