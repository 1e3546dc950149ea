// The rocket pad on the map's southern lawn: the hangar whose shop sells the ready-made rockets, the
// pad with its erector arm and countdown, the fuel truck, and the expedition timer.
#include <string>

#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/AnimClip.h"
#include "engine/ui/Animator.h"
#include "engine/ui/SafeArea.h"
#include "engine/world2d/BoxCollider2D.h"
#include "game/core/translation/TextTranslater.h"
#include "game/goals/tutorial/SpeechScripts.h"
#include "game/presentation/audio/AudioSource.h"
#include "game/presentation/buttons/PressButton.h"
#include "game/presentation/buttons/WorldButton.h"
#include "game/presentation/tags/MultiTag.h"
#include "game/presentation/visibility/EnableObjectIfHasTagEnabledInMap.h"
#include "game/presentation/visibility/FollowScreenInWorld.h"
#include "game/presentation/visibility/ObjectShake.h"
#include "game/presentation/visibility/SetColorIfEnabled.h"
#include "game/presentation/visibility/Unparent.h"
#include "game/rockets/launch/ExpeditionManager.h"
#include "game/tables/placement/ScreenRectOverWorld.h"
#include "game/rockets/launch/ILaunchConversations.h"
#include "game/rockets/launch/Rocket.h"
#include "game/rockets/launch/RocketAvailableButton.h"
#include "game/rockets/launch/RocketBase.h"
#include "game/rockets/launch/RocketButton.h"
#include "game/rockets/launch/RocketData.h"
#include "scenes/build/UiBuilder.h"
#include "scenes/main/MainSceneParts.h"

namespace scenes {

namespace {

constexpr float kHalf = 0.5f;  // sprites are authored at 2x
constexpr sa::Vec3 kPlace{2.6f, -6.8f, 0.f};
// The erector's pivot on the pad, in the place's units; its arm lies along +x and turns up to 90.
constexpr sa::Vec3 kPivot{0.1f, -0.95f, 0.f};
// Carried by a bought rocket's outline, shown while it lies on the erector waiting for its tap.
constexpr const char* kRocketReadyTag = "RocketReady";
// The hangar roof's lamp: dim, or lit while a rocket is out on the pad.
constexpr sa::Vec3 kBeacon{-1.275f, 0.86f, 0.f};
constexpr sa::Color kBeaconDim = sa::Color::Hex(0x5A6390);

struct Offer {
    const char* id;
    const char* sprite;
    const char* type;
    const char* name;
    const char* what;
    std::int32_t price;
};
constexpr Offer kOffers[] = {
    {"RocketSatellite", "rocket_satellite", game::RocketData::kSatellite, "Satellite rocket",
     "Puts an internet satellite in orbit", 40000},
    {"RocketMiner", "rocket_miner", game::RocketData::kMiner, "Mining robot rocket",
     "Sends a robot to the selected planet", 60000},
};

// The conversations of a launch, as the tutorial tells them.
class LaunchConversations final : public game::ILaunchConversations {
  public:
    explicit LaunchConversations(sa::World& world) : world_(world) {}
    void TutorialLaunchRocket() override {
        if (game::SpeechScripts* s = Scripts()) s->TutorialLaunchRocket();
    }
    void ShowSuccessRocket() override {
        if (game::SpeechScripts* s = Scripts()) s->ShowSuccessRocket();
    }

  private:
    game::SpeechScripts* Scripts() {
        if (!scripts_) scripts_ = sa::Handle<game::SpeechScripts>(world_.FindObjectOfType<game::SpeechScripts>(true));
        return scripts_.get();
    }
    sa::World& world_;
    sa::Handle<game::SpeechScripts> scripts_;
};

sa::SpriteRenderer* Sprite(sa::GameObject* o, const std::string& name, int order) {
    auto* r = o->AddComponent<sa::SpriteRenderer>();
    r->SetSprite(name);
    r->sortingOrder = order;
    return r;
}

// A child drawing a 2x sprite at its size in world units.
sa::GameObject* Art(sa::World& world, sa::GameObject* parent, const std::string& name, const std::string& sprite,
                    sa::Vec3 at, int order) {
    sa::GameObject* o = world.CreateObject(name, parent);
    o->transform().SetLocalPosition(at);
    o->transform().SetLocalScale({kHalf, kHalf, 1.f});
    Sprite(o, sprite, order);
    return o;
}

sa::Label* Translated(sa::Label* label) {
    label->gameObject().AddComponent<game::TextTranslater>();
    return label;
}

void OpenPanel(sa::Handle<sa::GameObject> ref) {
    sa::GameObject* p = ref.get();
    if (!p || p->activeSelf()) return;
    p->SetActive(true);
    p->GetComponent<sa::Animator>()->SetTrigger("Open");
}

void ClosePanel(sa::Handle<sa::GameObject> ref) {
    if (sa::GameObject* p = ref.get()) p->GetComponent<sa::Animator>()->SetTrigger("Close");
}

// A box on the pad's interface layer kept over a point of the place.
sa::GameObject* OverPlace(sa::GameObject* canvas, const std::string& name, sa::GameObject* place, sa::Vec3 offset,
                          sa::Vec2 size) {
    sa::GameObject* box = MakeRect(canvas, name, anchor::kBottomLeft, {0.f, 0.f}, size);
    box->GetComponent<sa::RectTransform>()->SetPivot(anchor::kCenter);
    auto* follow = box->AddComponent<game::FollowScreenInWorld>();
    follow->target = place->handle();
    follow->offset = offset;
    follow->immediate = true;
    box->AddComponent<game::ScreenRectOverWorld>();
    return box;
}

// The truck drives from the hangar to the pad, fuels the rocket and drives back.
sa::AnimClip TruckRun() {
    sa::AnimClip run;
    run.duration = game::RocketAvailableButton::kTruckSeconds;
    run.offsetX = {{0.f, 0.f}, {8.f, 2.3f}, {34.f, 2.3f}, {42.f, 0.f}};
    return run;
}

struct Pad {
    game::RocketBase* base;
    game::Rocket* rocket;
    sa::GameObject* truck;
    sa::GameObject* place;
};

Pad BuildPad(sa::World& world, sa::Handle<sa::GameObject> shopRef) {
    sa::GameObject* map = world.FindPath("AgencyMap");
    sa::GameObject* place = world.CreateObject("RocketPad", map);
    place->transform().SetPosition(kPlace);
    Art(world, place, "Art", "place_rocketpad", {0.f, 0.f, 0.f}, 2);
    // The hangar (the place's left part) opens the shop.
    auto* collider = place->AddComponent<sa::BoxCollider2D>();
    collider->SetSize({1.5f, 2.6f});
    collider->SetOffset({-1.3f, 0.f});
    place->AddComponent<game::WorldButton>()->onClick.AddListener([shopRef] { OpenPanel(shopRef); });

    sa::GameObject* pad = world.CreateObject("Pad", place);
    pad->transform().SetLocalPosition(kPivot);
    auto* base = pad->AddComponent<game::RocketBase>();
    sa::GameObject* rotor = world.CreateObject("Rotor", pad);
    Art(world, rotor, "Arm", "pad_rotor", {0.95f, 0.f, 0.f}, 3);
    base->rotor = rotor->handle();

    sa::GameObject* flying = world.CreateObject("Rocket", rotor);
    flying->transform().SetLocalPosition(game::RocketAvailableButton::kOnPad);
    flying->transform().SetLocalScale({kHalf, kHalf, 1.f});
    Sprite(flying, "rocket_satellite", 4);
    auto* rocket = flying->AddComponent<game::Rocket>();
    auto* sound = flying->AddComponent<game::AudioSource>();
    sound->clipName = "sound_rocket";
    rocket->rocketSound = sa::Handle<game::AudioSource>(sound);
    if (sa::GameObject* cam = world.FindPath("Main Camera")) {
        auto* shake = cam->GetComponent<game::ObjectShake>();
        if (!shake) shake = cam->AddComponent<game::ObjectShake>();
        shake->shake_intensity = 0.06f;
        shake->forceOriginalLocalPos = true;
        rocket->cameraShake = sa::Handle<game::ObjectShake>(shake);
    }
    // The engine's flame, lit by the countdown's end.
    sa::GameObject* flame = world.CreateObject("Flame", flying);
    flame->transform().SetLocalPosition({-1.95f, 0.f, 0.f});
    Sprite(flame, "pad_flame", 3);
    flame->SetActive(false);
    rocket->flame = flame->handle();
    // It rides the arm while the arm turns up; at lift-off it is freed into the place, so it climbs
    // straight up instead of along the arm, and it is put back on the arm for the next launch.
    auto* free = flying->AddComponent<game::Unparent>();
    free->target = flying->handle();
    free->newParent = place->handle();
    auto* back = flying->AddComponent<game::Unparent>();
    back->target = flying->handle();
    back->newParent = rotor->handle();
    sa::Handle<game::Unparent> freeRef(free), backRef(back);
    rocket->onLiftOff.AddListener([freeRef] {
        if (game::Unparent* u = freeRef.get()) u->SwitchParent();
    });
    rocket->onPutOnPad.AddListener([backRef] {
        if (game::Unparent* u = backRef.get()) u->SwitchParent();
    });
    flying->SetActive(false);
    base->rocket = sa::Handle<game::Rocket>(rocket);

    // Seen from anywhere on the map: the roof lamp is lit from the rocket's tap until it has flown.
    sa::GameObject* beacon = Art(world, place, "Beacon", "pad_beacon", kBeacon, 3);
    beacon->GetComponent<sa::SpriteRenderer>()->color = kBeaconDim;
    auto* lamp = beacon->AddComponent<game::SetColorIfEnabled>();
    lamp->target = flying->handle();
    lamp->color = palette::kMoney;

    sa::GameObject* truck = Art(world, place, "Truck", "pad_truck", {-1.35f, -1.05f, 0.f}, 5);
    truck->AddComponent<sa::Animator>()->AddClip("Run", TruckRun());
    return {base, rocket, truck, place};
}

// The bought rockets, lying on the erector until they are tapped.
void BuildStandingRockets(sa::World& world, const Pad& pad) {
    for (const Offer& offer : kOffers) {
        sa::GameObject* o = world.CreateObject(offer.id, pad.place);
        o->transform().SetLocalPosition(kPivot + game::RocketAvailableButton::kOnPad);
        o->transform().SetLocalScale({kHalf, kHalf, 1.f});
        // Its outline: the same picture a little larger, glowing behind it.
        sa::GameObject* outline = world.CreateObject("Outline", o);
        outline->transform().SetLocalScale({1.08f, 1.3f, 1.f});
        Sprite(outline, offer.sprite, 3)->color = palette::kPrimary.WithAlpha(0.6f);
        outline->AddComponent<game::MultiTag>()->tags = {kRocketReadyTag};
        Sprite(o, offer.sprite, 4);
        o->AddComponent<sa::BoxCollider2D>()->SetSize({1.7f / kHalf, 0.7f / kHalf});
        o->AddComponent<game::WorldButton>();
        auto* standing = o->AddComponent<game::RocketAvailableButton>();
        standing->rocketID = offer.id;
        standing->truck = pad.truck->handle();
        standing->rocketRealMode = sa::Handle<game::Rocket>(pad.rocket);
        standing->base = sa::Handle<game::RocketBase>(pad.base);
    }
}

sa::GameObject* BuildNewRocketPanel(sa::GameObject* safe) {
    sa::GameObject* panel = MakeRect(safe, "NewRocket", anchor::kCenter, {0.f, 0.f}, {760.f, 620.f});
    AddPanel(panel);
    panel->AddComponent<sa::Animator>();
    Translated(AddLabel(MakeRect(panel, "Title", anchor::kTop, {0.f, -32.f}, {680.f, 72.f}), "New rocket on the pad",
                        type::kHeading, palette::kText, true));
    AddImage(MakeRect(panel, "Icon", anchor::kCenter, {0.f, 30.f}, {480.f, 150.f}), sa::Color::White());
    Translated(AddLabel(MakeRect(panel, "Hint", anchor::kBottom, {0.f, 176.f}, {680.f, 80.f}),
                        "Tap it on the pad to launch it", type::kBody, palette::kTextSecondary, false));
    sa::Button* close = MakeButton(panel, "Close", "Close", anchor::kBottom, {0.f, 32.f}, {360.f, 132.f}, false);
    Translated(close->gameObject().Find("Text")->GetComponent<sa::Label>());
    sa::Handle<sa::GameObject> ref(panel);
    close->onClick.AddListener([ref] { ClosePanel(ref); });
    panel->SetActive(false);
    return panel;
}

}  // namespace

void BuildRocketPadPlace(sa::World& world) {
    sa::GameObject* canvas = MakeCanvas(world, "RocketShop", 50);
    auto* expedition = canvas->AddComponent<game::ExpeditionManager>();
    sa::GameObject* safe = MakeFill(canvas, "SafeArea");
    safe->AddComponent<sa::SafeArea>();
    sa::GameObject* panel = MakeRect(safe, "Panel", anchor::kBottom, {0.f, 226.f}, {1016.f, 880.f});
    AddPanel(panel);
    panel->AddComponent<sa::Animator>();
    sa::Handle<sa::GameObject> panelRef(panel);
    Translated(AddLabel(MakeRect(panel, "Title", anchor::kTop, {0.f, -28.f}, {900.f, 80.f}), "Ready-made rockets",
                        type::kHeading, palette::kText, true));
    sa::GameObject* newRocket = BuildNewRocketPanel(safe);

    float top = -130.f;
    for (const Offer& offer : kOffers) {
        sa::GameObject* row = MakeRect(panel, offer.id, anchor::kTop, {0.f, top}, {952.f, 220.f});
        AddImage(row, palette::kSpaceDeep.WithAlpha(0.7f), "panel", 64.f);
        AddImage(MakeRect(row, "Icon", anchor::kLeft, {24.f, 0.f}, {300.f, 94.f}), sa::Color::White(), offer.sprite);
        Translated(AddLabel(MakeRect(row, "Name", anchor::kTopLeft, {348.f, -24.f}, {580.f, 52.f}), offer.name,
                            type::kBody, palette::kText, true, sa::UiAlign::MiddleLeft));
        sa::Label* what = Translated(AddLabel(MakeRect(row, "What", anchor::kTopLeft, {348.f, -78.f}, {290.f, 120.f}),
                                              offer.what, type::kSmall, palette::kTextSecondary, false,
                                              sa::UiAlign::MiddleLeft));
        what->SetWrap(true);
        game::PressButton* buy = MakePressButton(row, "Buy", "0", anchor::kBottomRight, {-24.f, 24.f}, {280.f, 112.f});
        auto* entry = row->AddComponent<game::RocketButton>();
        entry->rocketID = offer.id;
        entry->spriteRes = offer.sprite;
        entry->type = offer.type;
        entry->price = offer.price;
        entry->itemIcon = offer.sprite;
        entry->newBoughtDialog = newRocket->handle();
        entry->newBoughtDialogIcon = sa::Handle<sa::Image>(newRocket->Find("Icon")->GetComponent<sa::Image>());
        entry->priceText = sa::Handle<sa::Label>(buy->gameObject().Find("Text")->GetComponent<sa::Label>());
        entry->button = sa::Handle<game::PressButton>(buy);
        sa::Handle<game::RocketButton> ref(entry);
        sa::Handle<sa::GameObject> dialogRef(panel);
        buy->onClick.AddListener([ref, dialogRef] {
            game::RocketButton* b = ref.get();
            if (!b) return;
            const bool before = b->Clickable();
            b->Buy();
            // Bought: the shop gives way to the new rocket's panel.
            if (before && !b->Clickable()) ClosePanel(dialogRef);
        });
        top -= 244.f;
    }

    // While an expedition is out, no rocket is sold.
    sa::GameObject* timer = MakeRect(panel, "Expedition", anchor::kTop, {0.f, top - 12.f}, {952.f, 72.f});
    Translated(AddLabel(MakeRect(timer, "Caption", anchor::kLeft, {0.f, 0.f}, {600.f, 72.f}), "Expedition",
                        type::kBody, palette::kTextSecondary, true, sa::UiAlign::MiddleLeft));
    expedition->robotMinerExpeditionTimer = sa::Handle<sa::Label>(
        AddLabel(MakeRect(timer, "Time", anchor::kRight, {0.f, 0.f}, {300.f, 72.f}), game::ExpeditionManager::kIdle,
                 type::kHud, palette::kPrimary, true, sa::UiAlign::MiddleRight));

    sa::Button* close = MakeButton(panel, "Close", "Close", anchor::kBottom, {0.f, 28.f}, {360.f, 132.f}, false);
    Translated(close->gameObject().Find("Text")->GetComponent<sa::Label>());
    close->onClick.AddListener([panelRef] { ClosePanel(panelRef); });
    panel->SetActive(false);
    GuardPanel(panel, "RocketShopDialog");
    GuardPanel(newRocket, "NewRocketDialog");

    const Pad pad = BuildPad(world, panelRef);
    BuildStandingRockets(world, pad);

    // Over the pad, in the world's place: the countdown and the expedition's time.
    // Its own canvas under the place, so it goes with the map when a screen elsewhere is entered.
    sa::GameObject* padUi = world.CreateObject("Ui", pad.place);
    padUi->AddComponent<sa::RectTransform>();
    padUi->AddComponent<sa::Canvas>()->SetSortingOrder(5);
    sa::GameObject* countdown = OverPlace(padUi, "Countdown", pad.place, {0.9f, 1.0f, 0.f}, {200.f, 120.f});
    pad.base->counting = sa::Handle<sa::Label>(AddLabel(countdown, "", 96.f, palette::kMoney, true));
    sa::GameObject* chip = OverPlace(padUi, "Expedition", pad.place, {-1.3f, 1.75f, 0.f}, {200.f, 64.f});
    AddImage(chip, palette::kSpaceDeep.WithAlpha(0.75f), "panel", 24.f);
    expedition->satelliteLaunchExpeditionTimer = sa::Handle<sa::Label>(
        AddLabel(MakeFill(chip, "Time"), game::ExpeditionManager::kIdle, type::kBody, palette::kPrimary, true));
    // Over the erector while a bought rocket waits there for its tap; it lets taps through to it.
    sa::GameObject* ready = OverPlace(padUi, "ReadySign", pad.place, {1.05f, 0.32f, 0.f}, {300.f, 64.f});
    AddImage(ready, palette::kSpaceDeep.WithAlpha(0.75f), "panel", 24.f)->SetRaycastTarget(false);
    Translated(AddLabel(MakeFill(ready, "Text"), "Ready to launch", type::kSmall, palette::kMoney, true));
    ready->SetActive(false);
    auto* sign = padUi->AddComponent<game::EnableObjectIfHasTagEnabledInMap>();
    sign->mTag = kRocketReadyTag;
    sign->obj = ready->handle();

    world.services().Bind<game::ILaunchConversations>(std::make_shared<LaunchConversations>(world));
}

namespace {
const bool kRegistered = MainSceneParts::Add({"RocketPadPlace", order::kPanels, BuildRocketPadPlace});
}  // namespace

}  // namespace scenes
