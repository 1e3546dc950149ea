#include "scenes/main/Effects.h"

#include "engine/core/Templates.h"
#include "engine/ui/Animator.h"
#include "game/core/economy/EconomyHooks.h"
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

namespace scenes {

namespace {

constexpr const char* kTopBar = "HUD/SafeArea/TopBar/";

sa::GameObject* Hud(sa::World& world, const std::string& path) {
    return world.FindPath(std::string(kTopBar) + path);
}

template <typename T>
sa::Handle<T> HandleOn(sa::GameObject* o) {
    return sa::Handle<T>(o ? o->GetComponent<T>() : nullptr);
}

// The counter's icon pulses once as an icon lands on it.
sa::Handle<sa::GameObject> PulsingTarget(sa::GameObject* icon) {
    if (!icon) return {};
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
    sa::AnimClip clip = *sa::AnimClip::Builtin("Subtract");
    clip.activateAtStart = true;
    clip.deactivateAtEnd = true;
    animator->AddClip("Subtract", clip);
    minus->AddComponent<game::SubtractMoney>()->textAnimator = sa::Handle<sa::Animator>(animator);
    minus->SetActive(false);
}

void BuildStreams(sa::GameObject* canvas) {
    sa::World& world = canvas->world();
    sa::GameObject* streams = world.CreateObject("Streams", canvas);

    auto* money = streams->AddComponent<game::AddMoney>();
    money->canvas = canvas->handle();
    money->particlesTarget = PulsingTarget(Hud(world, "Money/Icon"));
    sa::GameObject* moneyValue = Hud(world, "Money/Value");
    money->moneyText = HandleOn<sa::Label>(moneyValue);
    money->moneyIntProvider = HandleOn<game::MoneyText>(moneyValue);
    if (moneyValue) {
        auto* pop = moneyValue->AddComponent<game::AnimationOnTextChange>();
        pop->useRegex = true;
        pop->fromScale = {1.12f, 1.12f, 1.f};
        pop->speed = 1.f;
    }

    auto* xp = streams->AddComponent<game::AddXP>();
    xp->canvas = canvas->handle();
    xp->particlesTarget = PulsingTarget(Hud(world, "Level/XPIcon"));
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

template <typename Effect>
game::EconomyHooks::Effect StreamHook(Effect* (*lookup)()) {
    return [lookup](sa::Vec3 screenPos, int count) {
        if (Effect* effect = lookup()) effect->Add(screenPos, count);
    };
}

void SetWorth(sa::GameObject& bubble, int worth) {
    if (auto* m = bubble.GetComponent<game::MoneyTouch>()) m->money = worth;
    if (auto* x = bubble.GetComponent<game::XPTouch>()) x->xp = worth;
    if (auto* p = bubble.GetComponent<game::PopTouch>()) p->pop = worth;
}

// Arrival sounds on the game's shared players: money, experience and popularity share the money
// player, crypto-coins have their own.
void HookSounds() {
    using Source = game::EffectSounds::Source;
    auto player = [](Source s) -> sa::AudioPlayer* {
        game::GameAudio* audio = game::GameAudio::GetGameAudio();
        if (!audio) return nullptr;
        return s == Source::Crypto ? &audio->cryptocurrencySound : &audio->moneySound;
    };
    game::EffectSounds::playOnce = [player](Source s, const std::string& clip) {
        sa::AudioPlayer* p = player(s);
        if (sa::ClipPtr c = game::AudioServices::Clip(clip); p && c) p->PlayOneShot(c);
    };
    game::EffectSounds::stop = [player](Source s) {
        if (sa::AudioPlayer* p = player(s)) p->Stop();
    };
}

void HookEconomy() {
    using game::EconomyHooks;
    EconomyHooks::moneyEffect = StreamHook(&game::AddMoney::GetAddMoney);
    EconomyHooks::xpEffect = StreamHook(&game::AddXP::GetAddXP);
    EconomyHooks::popularityEffect = StreamHook(&game::AddPopularity::GetAddPopularity);
    EconomyHooks::cryptoEffect = StreamHook(&game::AddCryptocurrency::GetAddMoney);
    EconomyHooks::refreshXPLabel = [](const std::string& text) {
        if (game::AddXP* xp = game::AddXP::GetAddXP()) xp->Show(text);
    };
    EconomyHooks::makeBubble = [](const std::string& assetName, sa::GameObject& parent,
                                  int worth) -> sa::GameObject* {
        sa::GameObject* bubble = sa::Templates::Default().Instantiate(parent.world(), assetName, &parent);
        if (bubble) SetWorth(*bubble, worth);
        return bubble;
    };
}

}  // namespace

void BuildEffects(sa::World& world) {
    game::EffectTemplates::Register();
    // Above the HUD, so icons land on top of their counters; below the pop-ups.
    sa::GameObject* canvas = MakeCanvas(world, "Effects", 150);
    canvas->AddComponent<game::MultiTag>()->tags = {game::StreamEffect::kCanvasTag};
    BuildStreams(canvas);
    BuildSubtract(world);
    HookEconomy();
    HookSounds();
}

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
    // The panel is opened by the pop-ups' hook; the show goes on top of it, once per level gained.
    sa::Handle<game::LevelUpEffects> show(effects);
    game::EconomyHooks::showLevelUp = [open = game::EconomyHooks::showLevelUp, show](int level) {
        if (open) open(level);
        if (game::LevelUpEffects* e = show.get()) e->Play();
    };
}

namespace {
const bool kRegistered = MainSceneParts::Add({"Effects", order::kPopups - 1, BuildEffects}) &&
                         MainSceneParts::Add({"LevelUpEffects", order::kPopups + 1, BuildLevelUpEffects});
}  // namespace

}  // namespace scenes
