/*
 * Sets up the flying reward icons, the cost text at the money counter and the level-up panel's
 * effects, and ties them to objects that other scene parts have built. BuildEffects makes the
 * canvas; its helpers look up the HUD counters by path and store handles to them in the stream
 * components. The lookups happen once, while the scene is built, so the HUD has to exist before
 * BuildEffects and the pop-ups before BuildLevelUpEffects. A lookup that finds nothing leaves an
 * empty handle or skips that step, and the build goes on.
 */
#include "scenes/main/Effects.h"

#include "engine/core/Templates.h"
#include "engine/ui/Animator.h"
#include "game/core/stats/IntProvider.h"
#include "game/core/stats/MoneyText.h"
#include "game/core/stats/StringProvider.h"
#include "game/presentation/audio/AudioServices.h"
#include "game/presentation/audio/GameAudio.h"
#include "game/presentation/effects/AddCryptocurrency.h"
#include "game/presentation/effects/AddMoney.h"
#include "game/presentation/effects/AddPopularity.h"
#include "game/presentation/effects/AddXP.h"
#include "game/presentation/effects/AnimationOnTextChange.h"
#include "game/presentation/effects/EffectTemplates.h"
#include "game/presentation/effects/LevelUpEffects.h"
#include "game/presentation/effects/MoneyTouch.h"
#include "game/presentation/effects/PopTouch.h"
#include "game/presentation/effects/SubtractMoney.h"
#include "game/presentation/effects/XPTouch.h"
#include "game/presentation/tags/MultiTag.h"
#include "scenes/build/UiBuilder.h"
#include "scenes/main/MainSceneParts.h"
#include "scenes/main/RewardEffects.h"

namespace scenes {

namespace {

constexpr const char* kTopBar = "HUD/SafeArea/TopBar/";

// Paths are relative to the top bar: "Money/Icon" looks up "HUD/SafeArea/TopBar/Money/Icon". The
// names must match those BuildHud gives its objects; after a rename there the code still compiles,
// but the effect loses its counter.
sa::GameObject* Hud(sa::World& world, const std::string& path) {
    return world.FindPath(std::string(kTopBar) + path);
}

// Takes a null object, so a Hud() result can be passed straight in: a missing object ends as an
// empty handle instead of a null dereference.
template <typename T>
sa::Handle<T> HandleOn(sa::GameObject* o) {
    return sa::Handle<T>(o ? o->GetComponent<T>() : nullptr);
}

// The counter's icon pulses once as an icon lands on it.
sa::Handle<sa::GameObject> PulsingTarget(sa::GameObject* icon) {
    if (!icon) return {};
    // Added only when absent, so an icon that already has an animator keeps that one.
    if (!icon->GetComponent<sa::Animator>()) icon->AddComponent<sa::Animator>();
    return icon->handle();
}

// The "-cost" floats up off the money counter and goes.
void BuildSubtract(sa::World& world) {
    sa::GameObject* money = Hud(world, "Money");
    if (!money) return;
    sa::GameObject* minus = MakeRect(money, "Subtract", anchor::kLeft, {100.f, -64.f}, {420.f, 60.f});
    AddLabel(minus, "", type::kBody, palette::kWarning, true, sa::UiAlign::MiddleLeft);
    auto* animator = minus->AddComponent<sa::Animator>();
    // A copy of the built-in clip, so the two flags set below do not change the shared one.
    sa::AnimClip clip = *sa::AnimClip::Builtin("Subtract");
    clip.activateAtStart = true;
    clip.deactivateAtEnd = true;
    animator->AddClip("Subtract", clip);
    minus->AddComponent<game::SubtractMoney>()->textAnimator = sa::Handle<sa::Animator>(animator);
    // Starts hidden; the clip's own flags switch the object on when it starts and off again when
    // it ends.
    minus->SetActive(false);
}

// Each stream gets the canvas, the icon to aim at, the counter's label and the component that
// feeds that label. The component types asked for here must be the ones BuildHud adds to the same
// objects, or the handle stays empty.
void BuildStreams(sa::GameObject* canvas) {
    sa::World& world = canvas->world();
    sa::GameObject* streams = world.CreateObject("Streams", canvas);

    auto* money = streams->AddComponent<game::AddMoney>();
    money->canvas = canvas->handle();
    money->particlesTarget = PulsingTarget(Hud(world, "Money/Icon"));
    sa::GameObject* moneyValue = Hud(world, "Money/Value");
    money->moneyText = HandleOn<sa::Label>(moneyValue);
    money->moneyIntProvider = HandleOn<game::MoneyText>(moneyValue);
    // Unlike HandleOn, AddComponent needs a real object, hence the check.
    if (moneyValue) {
        auto* pop = moneyValue->AddComponent<game::AnimationOnTextChange>();
        pop->useRegex = true;
        pop->fromScale = {1.12f, 1.12f, 1.f};
        pop->speed = 1.f;
    }

    auto* xp = streams->AddComponent<game::AddXP>();
    xp->canvas = canvas->handle();
    xp->particlesTarget = PulsingTarget(Hud(world, "Level/XPIcon"));
    // Experience is an "xp/target" line rather than a plain number, so its source is a
    // StringProvider where popularity and crypto use an IntProvider.
    sa::GameObject* xpText = Hud(world, "Level/XPBar/XPText");
    xp->xpText2 = HandleOn<sa::Label>(xpText);
    xp->xpFormattedStringProvider = HandleOn<game::StringProvider>(xpText);

    auto* pop = streams->AddComponent<game::AddPopularity>();
    pop->canvas = canvas->handle();
    pop->particlesTarget = PulsingTarget(Hud(world, "Popularity/Icon"));
    sa::GameObject* popValue = Hud(world, "Popularity/Value");
    pop->popularityText = HandleOn<sa::Label>(popValue);
    pop->popularityIntProvider = HandleOn<game::IntProvider>(popValue);

    auto* crypto = streams->AddComponent<game::AddCryptocurrency>();
    crypto->canvas = canvas->handle();
    crypto->particlesTarget = PulsingTarget(Hud(world, "Crypto/Icon"));
    sa::GameObject* coinValue = Hud(world, "Crypto/Value");
    crypto->coinText = HandleOn<sa::Label>(coinValue);
    crypto->coinTextProvider = HandleOn<game::IntProvider>(coinValue);
}

}  // namespace

void BuildEffects(sa::World& world) {
    game::EffectTemplates::Register();
    // Above the HUD, so icons land on top of their counters; below the pop-ups.
    sa::GameObject* canvas = MakeCanvas(world, "Effects", 150);
    canvas->AddComponent<game::MultiTag>()->tags = {game::StreamEffect::kCanvasTag};
    BuildStreams(canvas);
    BuildSubtract(world);
    // No pointer to the object is kept here, so the service container has to hold it for as long
    // as it is used.
    world.services().Bind<game::IRewardEffects>(std::make_shared<RewardEffects>());
}

// Without the level-up panel nothing is added; without its star the particles are still set up and
// only starPop stays empty.
void BuildLevelUpEffects(sa::World& world) {
    sa::GameObject* panel = world.FindPath("Popups/LevelUp");
    if (!panel) return;
    auto* effects = panel->AddComponent<game::LevelUpEffects>();
    effects->particles = sa::Handle<game::LevelUpParticles>(panel->AddComponent<game::LevelUpParticles>());
    if (sa::GameObject* star = panel->Find("XPIcon")) {
        auto* pop = star->AddComponent<game::ScaleAnimation>();
        pop->from = {0.3f, 0.3f, 1.f};
        pop->speed = 3.f;
        effects->starPop = sa::Handle<game::ScaleAnimation>(pop);
    }
    // The pop-ups' level-up message plays it once the panel is open.
}

namespace {
// One step before the pop-ups and one step after them: the second builder searches for
// "Popups/LevelUp", which must exist by then.
const bool kRegistered = MainSceneParts::Add({"Effects", order::kPopups - 1, BuildEffects}) &&
                         MainSceneParts::Add({"LevelUpEffects", order::kPopups + 1, BuildLevelUpEffects});
}  // namespace

}  // namespace scenes
