/*
 * Builds the advert side of the main scene in three steps: the lasting StoreManager, a hidden
 * panel with a button for each reward, and a hidden full-screen video view. A click on a reward
 * looks up the StoreManager at that moment and calls the method bound to that button. The video
 * view is handed to AdvertVideoPanel through handles. The builder registers itself with
 * MainSceneParts during static initialisation, so nothing here calls it directly.
 */
#include "scenes/main/Adverts.h"

#include "engine/services/AdvertServices.h"
#include "engine/services/LocalAdvertService.h"
#include "engine/ui/Animator.h"
#include "engine/ui/FullBleed.h"
#include "engine/ui/SafeArea.h"
#include "game/agency/adverts/AdvertVideoPanel.h"
#include "game/agency/adverts/StoreManager.h"
#include "game/core/translation/TextTranslater.h"
#include "scenes/build/UiBuilder.h"
#include "scenes/main/MainSceneParts.h"

namespace scenes {

namespace {

constexpr float kPanelWidth = 1016.f, kRowWidth = 900.f, kRowHeight = 150.f;

// Returns the label it was given, so the call can wrap AddLabel in place.
sa::Label* Translated(sa::Label* label) {
    label->gameObject().AddComponent<game::TextTranslater>();
    return label;
}

// Kept across scene loads: made once, by the first load.
void MakeStoreManager(sa::World& world) {
    // On a later load the existing manager is kept, so its settings are not read again and no
    // second one is made.
    if (game::StoreManager::GetStoreManager()) return;
    auto* manager = world.CreateObject("StoreManager")->AddComponent<game::StoreManager>();
    manager->settings = game::AdvertSettings::Load();
    if (auto* local = sa::AdvertServices::Local())
        local->videoSeconds = manager->settings.standInVideoSeconds;
}

// One advert button: the reward's icon and amount, and the video mark.
sa::Button* MakeRewardButton(sa::GameObject* panel, const std::string& name, float y, const std::string& icon,
                             const std::string& amount, const sa::Color& color) {
    // The button's own text stays empty because the row carries separate labels. Measured from the
    // right edge of the row, the video mark covers 20 to 116 and the "Watch a video" label starts
    // at 132, which leaves a gap of 16.
    sa::Button* b = MakeButton(panel, name, "", anchor::kTop, {0.f, y}, {kRowWidth, kRowHeight}, false);
    sa::GameObject* o = &b->gameObject();
    AddImage(MakeRect(o, "Icon", anchor::kLeft, {28.f, 0.f}, {96.f, 96.f}), sa::Color::White(), icon);
    AddLabel(MakeRect(o, "Amount", anchor::kLeft, {148.f, 0.f}, {300.f, 96.f}), amount, type::kHud, color,
             true, sa::UiAlign::MiddleLeft);
    Translated(AddLabel(MakeRect(o, "Watch", anchor::kRight, {-132.f, 0.f}, {340.f, 96.f}), "Watch a video",
                        type::kButton, palette::kText, true, sa::UiAlign::MiddleRight));
    AddImage(MakeRect(o, "Video", anchor::kRight, {-20.f, 0.f}, {96.f, 96.f}), sa::Color::White(),
             "ad_video");
    return b;
}

void BuildRewardsPanel(sa::World& world) {
    sa::GameObject* canvas = MakeCanvas(world, "Adverts", 55);
    sa::GameObject* safe = MakeFill(canvas, "SafeArea");
    safe->AddComponent<sa::SafeArea>();
    // Above the bottom bar, whose button opens it.
    sa::GameObject* panel = MakeRect(safe, "Panel", anchor::kBottom, {0.f, 226.f}, {kPanelWidth, 860.f});
    AddPanel(panel);
    // Both the opening button and the Close button set triggers on this Animator without checking
    // for it, so it has to be on the panel.
    panel->AddComponent<sa::Animator>();
    panel->SetActive(false);
    GuardPanel(panel, "AdvertsDialog");
    Translated(AddLabel(MakeRect(panel, "Title", anchor::kTop, {0.f, -28.f}, {900.f, 80.f}), "Free rewards",
                        type::kHeading, palette::kText, true));
    Translated(AddLabel(MakeRect(panel, "Hint", anchor::kTop, {0.f, -108.f}, {900.f, 56.f}),
                        "Watch a video to the end to earn its reward", type::kSmall,
                        palette::kTextSecondary));

    sa::Handle<sa::GameObject> panelRef(panel);
    // Makes a click listener out of a StoreManager method. The manager is looked up on each click
    // rather than captured, so a click does nothing when there is none.
    auto watch = [panelRef](void (game::StoreManager::*button)()) {
        return [panelRef, button] {
            if (game::StoreManager* m = game::StoreManager::GetStoreManager()) (m->*button)();
        };
    };
    // Rows are 150 high and step down by 174, leaving 24 between them. The last one ends at 536 +
    // 150 = 686 of the panel's 860, and the Close button takes 28 to 160 from the bottom, so 14
    // stays free above it. Another row needs a taller panel.
    MakeRewardButton(panel, "Money", -188.f, "icon_money", "+1000", palette::kMoney)
        ->onClick.AddListener(watch(&game::StoreManager::WatchAds1000));
    MakeRewardButton(panel, "Popularity", -362.f, "icon_popularity", "+5000", palette::kPopularity)
        ->onClick.AddListener(watch(&game::StoreManager::WatchAds5000Popularity));
    MakeRewardButton(panel, "Experience", -536.f, "icon_xp", "+200", palette::kXp)
        ->onClick.AddListener(watch(&game::StoreManager::WatchAds200XP));

    MakePanelClose(panel);
    panel->SetActive(false);

    // A round button at the right, just above the bottom bar (whose row is full), within thumb reach.
    sa::GameObject* hud = world.FindPath("HUD/SafeArea");
    // Without a HUD the panel still exists but gets no button to open it, so the HUD must be built
    // before this part.
    if (!hud) return;
    // The height adds up to 226, the same as the panel's bottom offset, so the button's lower edge
    // lines up with the panel's.
    sa::Button* open = MakeButton(hud, "AdvertsButton", "", anchor::kBottomRight,
                                  {-32.f, 32.f + 170.f + 24.f}, {132.f, 132.f}, false);
    AddImage(MakeRect(&open->gameObject(), "Icon", anchor::kCenter, {0.f, 0.f}, {100.f, 100.f}),
             sa::Color::White(), "ad_video");
    OpenPanelOn(open->onClick, panelRef);
}

// The stand-in's video: over everything but the black fade, taking every touch while it plays.
void BuildStandInVideo(sa::World& world) {
    sa::GameObject* canvas = MakeCanvas(world, "AdvertVideo", order::kBlackScreen - 50);
    sa::GameObject* panel = MakeFill(canvas, "Panel");
    panel->AddComponent<sa::FullBleed>();
    AddImage(panel, palette::kSpaceDeep)->SetRaycastTarget(true);
    sa::GameObject* safe = MakeFill(panel, "SafeArea");
    safe->AddComponent<sa::SafeArea>();
    Translated(AddLabel(MakeRect(safe, "Sponsored", anchor::kTop, {0.f, -64.f}, {900.f, 64.f}), "Advert",
                        type::kSmall, palette::kTextSecondary, true));
    sa::GameObject* video = MakeRect(safe, "Video", anchor::kCenter, {0.f, 160.f}, {1000.f, 562.f});
    // The picture is a button of its own, apart from Close, and both are handed to the view below,
    // as no listener is added to either here.
    AddImage(video, sa::Color::White(), "ad_screen")->SetRaycastTarget(true);
    auto* videoButton = video->AddComponent<sa::Button>();
    sa::Label* countdown =
        AddLabel(MakeRect(safe, "Countdown", anchor::kCenter, {0.f, -220.f}, {900.f, 80.f}), "",
                 type::kHeading, palette::kText, true);
    sa::Button* close =
        MakeButton(safe, "Close", "Close", anchor::kBottom, {0.f, 96.f}, {360.f, 132.f}, false);
    Translated(close->gameObject().Find("Text")->GetComponent<sa::Label>());
    panel->SetActive(false);

    // The view sits on the canvas, which stays active, and not on the panel, which starts hidden.
    // Its handles are set only once all the objects they point to exist.
    auto* view = canvas->AddComponent<game::AdvertVideoPanel>();
    view->panel = sa::Handle<sa::GameObject>(panel);
    view->countdown = sa::Handle<sa::Label>(countdown);
    view->close = sa::Handle<sa::Button>(close);
    view->video = sa::Handle<sa::Button>(videoButton);
}

}  // namespace

void BuildAdverts(sa::World& world) {
    MakeStoreManager(world);
    BuildRewardsPanel(world);
    BuildStandInVideo(world);
}

namespace {
// Initialising this constant is what adds the part to the main scene; the stored result isn't read
// here.
const bool kRegistered = MainSceneParts::Add({"Adverts", order::kPanels, BuildAdverts});
}  // namespace

}  // namespace scenes
