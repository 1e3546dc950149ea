#include "game/core/startup/SaveNotice.h"
#include "scenes/build/UiBuilder.h"
#include "scenes/main/MainSceneParts.h"

namespace scenes {

namespace {

// Over everything but the black fade and an advert's video: a save notice matters before the begin
// screen, a conversation or a tutorial pointer.
constexpr int kNoticeOrder = 900;

void BuildSaveNotices(sa::World& world) {
    sa::GameObject* canvas = MakeCanvas(world, "SaveNotices", kNoticeOrder);
    auto* notice = canvas->AddComponent<game::SaveNotice>();

    // The shade takes every tap while a notice shows; only its own button closes it (a plain button, so
    // no tutorial lock can hold it).
    sa::GameObject* shade = MakeFill(canvas, "SaveNotice");
    AddImage(shade, sa::Color::Hex(0x000000, 0.85f))->SetRaycastTarget(true);
    sa::GameObject* panel = MakeRect(shade, "Panel", anchor::kCenter, {0.f, 0.f}, {960.f, 820.f});
    AddPanel(panel);
    sa::Label* title = AddLabel(MakeRect(panel, "Title", anchor::kTop, {0.f, -50.f}, {880.f, 150.f}), "",
                                type::kHeading, palette::kWarning, true);
    sa::Label* message = AddLabel(MakeRect(panel, "Message", anchor::kTop, {0.f, -220.f}, {860.f, 420.f}), "",
                                  type::kBody, palette::kText, false, sa::UiAlign::UpperCenter);
    sa::Button* close = MakeButton(panel, "Close", "Close", anchor::kBottom, {0.f, 60.f}, {400.f, 132.f});
    sa::Handle<game::SaveNotice> self(notice);
    close->onClick.AddListener([self] {
        if (game::SaveNotice* n = self.get()) n->Close();
    });
    shade->SetActive(false);

    notice->popUp = sa::Handle<sa::GameObject>(shade);
    notice->title = sa::Handle<sa::Label>(title);
    notice->message = sa::Handle<sa::Label>(message);
    notice->closeLabel = sa::Handle<sa::Label>(close->gameObject().Find("Text")->GetComponent<sa::Label>());
}

const bool kRegistered = MainSceneParts::Add({"SaveNotices", order::kBlackScreen - 100, BuildSaveNotices});

}  // namespace

}  // namespace scenes
