/*
 * Builds the tapping event in which the player empties a bonus pot, and hands its objects to one
 * BonusMoment component that runs it. BuildBonusMoment first registers the coin and "+1" particle
 * templates, then builds the canvas, the star screen, the tap area, the title, the announcement,
 * the pot and Skip, storing handles to them on the component as it goes. Taps and Skip reach that
 * component through a handle. Last, it puts bonus locks on the begin screen and the minigame
 * screens, so those must already exist when it runs: a path that is not found is passed over
 * without a message.
 */
#include "scenes/main/BonusMomentPart.h"

#include <string>

#include "engine/core/Templates.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Bar.h"
#include "engine/ui/FullBleed.h"
#include "engine/ui/SafeArea.h"
#include "game/agency/bonus/BonusMoment.h"
#include "game/agency/bonus/BonusParticle.h"
#include "game/agency/bonus/DisableTextOnBonusMoment.h"
#include "game/agency/bonus/LockBonus.h"
#include "game/core/translation/TextTranslater.h"
#include "game/presentation/buttons/LockExempt.h"
#include "game/presentation/buttons/PressButton.h"
#include "game/presentation/visibility/ObjectShake.h"
#include "scenes/build/UiBuilder.h"
#include "scenes/main/MainSceneParts.h"

namespace scenes {

namespace {

// Over the panels and the HUD, under the pop-ups and the conversation box.
constexpr int kMomentOrder = 180;
// These strings are both the keys in the template registry and the names of the objects made.
// BonusMoment receives the same constants as particleRes and textParticleRes, so a template
// renamed in one place only would no longer be found.
constexpr const char* kCoinTemplate = "BonusCoin";
constexpr const char* kTextTemplate = "BonusText";

// Returns the label it was given, so the call can wrap AddLabel and still be chained or stored in
// a handle.
sa::Label* Translated(sa::Label* label) {
    label->gameObject().AddComponent<game::TextTranslater>();
    return label;
}

// The factories capture nothing and take the world and the parent as arguments, so the registry
// holds no reference to the world being built here.
void RegisterParticles() {
    sa::Templates::Default().Register(kCoinTemplate, [](sa::World& world, sa::GameObject* parent) {
        sa::GameObject* coin = world.CreateObject(kCoinTemplate, parent);
        coin->AddComponent<sa::RectTransform>()->SetSizeDelta({96.f, 96.f});
        AddImage(coin, sa::Color::White(), "fx_coin")->SetRaycastTarget(false);
        auto* p = coin->AddComponent<game::BonusParticle>();
        p->rise = 300.f;
        return coin;
    });
    sa::Templates::Default().Register(kTextTemplate, [](sa::World& world, sa::GameObject* parent) {
        sa::GameObject* text = world.CreateObject(kTextTemplate, parent);
        text->AddComponent<sa::RectTransform>()->SetSizeDelta({320.f, 90.f});
        sa::GameObject* spin = MakeFill(text, "Spin");
        // The label sits on a child of its own, while the BonusParticle goes on the root, so a
        // turn of "Spin" leaves the particle's own position alone.
        AddLabel(spin, "+1", type::kHeading, palette::kMoney, true)->SetRaycastTarget(false);
        text->AddComponent<game::BonusParticle>()->rise = 160.f;
        return text;
    });
}

// The slow fade of the star screen while the moment closes.
sa::AnimClip StarScreenHide() {
    sa::AnimClip hide;
    hide.duration = 2.5f;
    // Each key pairs a time with an alpha: opaque at 0, clear at 2.5 seconds. The last key must
    // stay equal to the duration, because deactivateAtEnd switches the screen off there; a shorter
    // duration would cut it while still visible.
    hide.alpha = {{0.f, 1.f}, {2.5f, 0.f}};
    hide.deactivateAtEnd = true;
    return hide;
}

void BuildStarScreen(sa::GameObject* moment, game::BonusMoment* bonus) {
    sa::GameObject* screen = MakeFill(moment, "StarScreen");
    screen->AddComponent<sa::FullBleed>();
    screen->AddComponent<sa::Animator>()->AddClip("Hide", StarScreenHide());
    // The black fill is made first, so the stars and the planet lie over it.
    sa::GameObject* black = MakeFill(screen, "BlackScreen");
    black->AddComponent<sa::FullBleed>();
    AddImage(black, palette::kSpaceDeep.WithAlpha(0.9f));
    sa::GameObject* stars = MakeFill(screen, "Stars");
    AddImage(stars, sa::Color::White(), "bonus_stars");
    sa::GameObject* planet = MakeRect(screen, "Planet", anchor::kBottom, {0.f, -260.f}, {1000.f, 1000.f});
    AddImage(planet, sa::Color::White(), "PlanetB");
    bonus->starScreen = screen->handle();
    bonus->starScreenBlackScreen = black->handle();
    bonus->stars = stars->handle();
    bonus->planet = planet->handle();
    screen->SetActive(false);
}

void BuildPot(sa::GameObject* safe, game::BonusMoment* bonus) {
    sa::GameObject* pot = MakeRect(safe, "Pot", anchor::kCenter, {0.f, 120.f}, {960.f, 520.f});
    // The panel and the icon lie above the tap area, so they let touches through; otherwise taps
    // on the pot would be lost.
    AddPanel(pot)->SetRaycastTarget(false);
    bonus->animator = sa::Handle<sa::Animator>(pot->AddComponent<sa::Animator>());
    AddImage(MakeRect(pot, "Icon", anchor::kTop, {0.f, -40.f}, {160.f, 160.f}), sa::Color::White(), "icon_money")
        ->SetRaycastTarget(false);
    sa::GameObject* barObject = MakeRect(pot, "Bar", anchor::kTop, {0.f, -230.f}, {840.f, 80.f});
    auto* bar = barObject->AddComponent<sa::Bar>();
    bar->SetFillColor(palette::kMoney);
    bar->SetColor(palette::kSpaceDeep);
    bonus->bar = sa::Handle<sa::Bar>(bar);
    bonus->counterMoney = sa::Handle<sa::Label>(
        AddLabel(MakeRect(pot, "Collected", anchor::kTop, {0.f, -330.f}, {840.f, 72.f}), "0", type::kHud,
                 palette::kMoney, true));
    bonus->timeText = sa::Handle<sa::Label>(AddLabel(MakeRect(pot, "TimeLeft", anchor::kBottom, {0.f, 36.f},
                                                              {840.f, 60.f}),
                                                     "Time left: 15", type::kBody, palette::kText, true));
    pot->SetActive(false);
}

}  // namespace

void BuildBonusMoment(sa::World& world) {
    RegisterParticles();
    sa::GameObject* canvas = MakeCanvas(world, "BonusMoment", kMomentOrder);
    // The component sits on the canvas and not on "Moment", which is switched off at the end of
    // this function, so it stays on an active object while the moment is hidden.
    auto* bonus = canvas->AddComponent<game::BonusMoment>();
    // The pot is a tenth of the balance, paid when the moment closes: the bonus is worth the same
    // share of an agency's money early and late.
    bonus->pot.automaticMoney = true;
    bonus->particleRes = kCoinTemplate;
    bonus->textParticleRes = kTextTemplate;
    bonus->particleTextRadius = 180.f;  // the "+n" rise over the top of the pot, clear of its figures

    sa::GameObject* moment = MakeFill(canvas, "Moment");
    bonus->bonusMomentSwitchItems.push_back(moment->handle());
    // The game dims under the announcement; the star screen comes over it for the tapping.
    sa::GameObject* dim = MakeFill(moment, "Dim");
    dim->AddComponent<sa::FullBleed>();
    AddImage(dim, palette::kSpaceDeep.WithAlpha(0.6f));
    BuildStarScreen(moment, bonus);
    // Made after the dim and the star screen, so the title, the pot and the buttons stay in front
    // of both.
    sa::GameObject* safe = MakeFill(moment, "SafeArea");
    safe->AddComponent<sa::SafeArea>();

    // The whole screen takes the taps; no tutorial lock holds it.
    // The touch surface is a clear child: a press button shows its own picture fully opaque.
    sa::GameObject* tapArea = MakeFill(safe, "TapArea");
    AddImage(MakeFill(tapArea, "Surface"), sa::Color::White().WithAlpha(0.f))->SetRaycastTarget(true);
    auto* tap = tapArea->AddComponent<game::PressButton>();
    tap->useSound = false;
    tap->pressedChildY = 0.f;
    tapArea->AddComponent<game::LockExempt>();
    // The listeners hold a handle instead of the raw pointer, and do nothing if the component is
    // gone when a tap comes.
    sa::Handle<game::BonusMoment> self(bonus);
    tap->onClick.AddListener([self] {
        if (game::BonusMoment* b = self.get()) b->Money();
    });

    sa::GameObject* title = MakeRect(safe, "Title", anchor::kCenter, {0.f, 540.f}, {1000.f, 150.f});
    Translated(AddLabel(title, "Bonus moment!", type::kHeading * 1.6f, palette::kMoney, true))
        ->SetRaycastTarget(false);
    auto* shake = title->AddComponent<game::ObjectShake>();
    shake->shake_intensity = 14.f;
    bonus->titleShake = sa::Handle<game::ObjectShake>(shake);

    // The announcement spans -120 to 240 about the centre and the pot -140 to 380, so they overlap
    // and should not show together. Both start hidden.
    sa::GameObject* announcement = MakeRect(safe, "Announcement", anchor::kCenter, {0.f, 60.f}, {940.f, 360.f});
    AddPanel(announcement)->SetRaycastTarget(false);
    Translated(AddLabel(MakeRect(announcement, "Text", anchor::kCenter, {0.f, 0.f}, {860.f, 300.f}),
                        "Tap as fast as you can to empty the bonus pot before the time runs out!", type::kBody,
                        palette::kText, true));
    bonus->announcement = announcement->handle();
    announcement->SetActive(false);

    BuildPot(safe, bonus);
    // Made after the pot, so that coins and "+n" texts pass in front of it. "Centre" at 330 lies
    // 50 below the pot's top edge, which is at 120 + 260 = 380.
    sa::GameObject* particles = MakeFill(safe, "Particles");
    bonus->particleParent = particles->handle();
    bonus->particlePoint = MakeRect(particles, "CoinPoint", anchor::kCenter, {0.f, -470.f}, {10.f, 10.f})->handle();
    bonus->center = MakeRect(particles, "Centre", anchor::kCenter, {0.f, 330.f}, {10.f, 10.f})->handle();

    // Made after the tap area, so it lies on top and gets its own touches; made earlier, it would
    // be covered and a press would count as a tap for money.
    game::PressButton* skip = MakePressButton(safe, "Skip", "Skip", anchor::kBottom, {0.f, 60.f}, {360.f, 132.f}, false);
    Translated(skip->gameObject().Find("Text")->GetComponent<sa::Label>());
    skip->gameObject().AddComponent<game::LockExempt>();
    skip->onClick.AddListener([self] {
        if (game::BonusMoment* b = self.get()) b->Skip();
    });
    moment->SetActive(false);

    // No moment while the begin screen covers the game; pressing Play lets the first one come.
    if (sa::GameObject* begin = world.FindPath("BeginCanvas/SwitchTheme")) {
        auto* lock = begin->AddComponent<game::LockBonus>();
        lock->locked = true;
        lock->lockedOnDisable = false;
    }
    // Nor while a minigame's screen takes the taps; leaving it lets the moment come again.
    for (const char* screen : {"GalleryUi", "RoverUi"}) {
        if (sa::GameObject* ui = world.FindPath(screen)) {
            auto* lock = ui->AddComponent<game::LockBonus>();
            lock->locked = true;
            lock->lockedOnDisable = false;
        }
    }
    // The running news line gives way while the player taps.
    if (sa::GameObject* news = world.FindPath("HUD/SafeArea/NewsTicker/Window/Text"))
        news->AddComponent<game::DisableTextOnBonusMoment>();
}

namespace {
// The constant exists for its initializer, which registers the part before main runs. The order is
// ten past the begin screen's, because the builder looks that screen up by path to lock it.
const bool kRegistered = MainSceneParts::Add({"BonusMoment", order::kBeginScreen + 10, BuildBonusMoment});
}  // namespace

}  // namespace scenes
