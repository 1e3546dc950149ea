// The agency's services on the map's southern lawn: the building, and its panel with the internet
// service (the satellite map and its signal upgrades) above the meteor defence.
#include <string>

#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Bar.h"
#include "engine/ui/SafeArea.h"
#include "engine/world2d/BoxCollider2D.h"
#include "game/agency/services/ASInternetService.h"
#include "game/agency/services/ASInternetServiceSatellite.h"
#include "game/agency/services/ASMeteorDefense.h"
#include "game/agency/services/IInternetServicePanel.h"
#include "game/agency/services/ServiceKeys.h"
#include "game/core/translation/TextTranslater.h"
#include "game/presentation/buttons/PressButton.h"
#include "game/presentation/buttons/WorldButton.h"
#include "game/presentation/panels/ItemButton.h"
#include "scenes/build/UiBuilder.h"
#include "scenes/main/MainSceneParts.h"

namespace scenes {

namespace {

// Width of the content rows; in a panel of 1016 it leaves 32 on either side.
constexpr float kWidth = 952.f;
// Used twice, to register the template and to tell the service which one to create, so that the
// two names cannot drift apart.
constexpr const char* kSatelliteTemplate = "ServiceSatellite";
// What owning the meteor defence costs, once.
constexpr std::int32_t kMeteorDefensePrice = 25000;

// Returns the label so that the call can wrap AddLabel. It is left off the labels the services
// write to, such as amounts and prices, whose text is not a fixed phrase.
sa::Label* Translated(sa::Label* label) {
    label->gameObject().AddComponent<game::TextTranslater>();
    return label;
}

// Relies on the button having a child named "Text" and does not check for it, so it is called only
// on buttons made with a text, not on the arrow buttons.
sa::Label* ButtonLabel(game::PressButton* b) {
    return b->gameObject().Find("Text")->GetComponent<sa::Label>();
}

// For lines that mix styles or colours within one text: rich text is switched on and the label
// starts empty, to be filled by the service that gets its handle.
sa::Label* RichLabel(sa::GameObject* o, float size, sa::UiAlign align) {
    sa::Label* l = AddLabel(o, "", size, palette::kText, true, align);
    l->SetRichText(true);
    return l;
}

// Registers only a recipe: no satellite is made until something asks for the template by name, and
// each one then gets its own outline, icon and button under the given parent.
void RegisterSatelliteTemplate() {
    sa::Templates::Default().Register(kSatelliteTemplate, [](sa::World&, sa::GameObject* parent) {
        sa::GameObject* o = MakeRect(parent, "Satellite", anchor::kBottomLeft, {0.f, 0.f}, {96.f, 96.f});
        // The outline behind the satellite: a glow round it while it is the one selected.
        sa::GameObject* outline = MakeFill(o, "Outline", -8.f);
        // The inset of -8 makes the outline larger than the satellite: 96 + 8 + 8 = 112 across, so
        // a rim of 8 shows round the icon. It is made before the icon and so lies behind it.
        AddImage(outline, palette::kPrimary.WithAlpha(0.45f), "ring", 40.f);
        outline->SetActive(false);
        // The root object has no graphic of its own, so the icon is what catches the tap for the
        // button on the root.
        AddImage(MakeFill(o, "Icon"), sa::Color::White(), "service_satellite")->SetRaycastTarget(true);
        o->AddComponent<game::PressButton>()->pressedChildY = 0.f;
        o->AddComponent<game::ASInternetServiceSatellite>()->outline = outline->handle();
        return o;
    });
}

// Puts the building on the map and lets a tap on it open the panel. A world without "AgencyMap"
// simply gets no building; the panel and its services exist all the same.
void BuildBuilding(sa::World& world, sa::Handle<sa::GameObject> panelRef) {
    sa::GameObject* map = world.FindPath("AgencyMap");
    if (!map) return;
    sa::GameObject* o = world.CreateObject("Services", map);
    o->transform().SetPosition({-2.6f, -13.8f, 0.f});
    auto* sprite = o->AddComponent<sa::SpriteRenderer>();
    sprite->SetSprite("place_services");
    sprite->sortingOrder = 2;
    o->transform().SetLocalScale({0.5f, 0.5f, 1.f});
    // The collider's size is in the object's own units, which the scale then halves: 4.2 / 0.5 =
    // 8.4 becomes 4.2 on the map again, and 2.8 likewise. A change of the scale above must be made
    // in both divisions, or the tap area no longer fits the picture.
    o->AddComponent<sa::BoxCollider2D>()->SetSize({4.2f / 0.5f, 2.8f / 0.5f});
    o->AddComponent<game::WorldButton>()->onClick.AddListener([panelRef] {
        sa::GameObject* p = panelRef.get();
        // A tap while the panel is already open is ignored, so the opening animation is not
        // started a second time.
        if (!p || p->activeSelf()) return;
        // The Animator sits on the panel itself, so the panel is activated before the trigger is
        // sent to it.
        p->SetActive(true);
        p->GetComponent<sa::Animator>()->SetTrigger("Open");
    });
}

// Fills the upper part of the panel and hands the service its labels, bar and areas. Offsets count
// down from the panel's top: heading at 120, pot at 188, map from 316 to 716, arrows from 730 to
// 862. BuildDefence starts at 900, so growing a block here means shifting what follows.
void BuildInternet(sa::GameObject* panel, game::ASInternetService* service) {
    sa::GameObject* head = MakeRect(panel, "InternetHeading", anchor::kTop, {0.f, -120.f}, {kWidth, 56.f});
    Translated(AddLabel(MakeRect(head, "Caption", anchor::kLeft, {0.f, 0.f}, {520.f, 56.f}), "Internet service",
                        type::kBody, palette::kPrimary, true, sa::UiAlign::MiddleLeft));
    // The amount stands at the right end of the heading line: 952 - 420 = 532, clear of the
    // caption, which ends at 520.
    service->satelliteAmount = sa::Handle<sa::Label>(
        RichLabel(MakeRect(head, "Satellites", anchor::kRight, {0.f, 0.f}, {420.f, 56.f}), type::kBody,
                  sa::UiAlign::MiddleRight));

    // The left half holds two lines, the daily income above and the waiting money below; the
    // button takes the full height at the right.
    sa::GameObject* row = MakeRect(panel, "InternetPot", anchor::kTop, {0.f, -188.f}, {kWidth, 112.f});
    service->valuePerDay = sa::Handle<sa::Label>(
        RichLabel(MakeRect(row, "PerDay", anchor::kTopLeft, {0.f, 0.f}, {560.f, 52.f}), type::kSmall,
                  sa::UiAlign::MiddleLeft));
    AddImage(MakeRect(row, "Icon", anchor::kBottomLeft, {0.f, 4.f}, {48.f, 48.f}), sa::Color::White(), "icon_money");
    service->valueForWithdraw = sa::Handle<sa::Label>(
        AddLabel(MakeRect(row, "Value", anchor::kBottomLeft, {60.f, 0.f}, {500.f, 56.f}), "0", type::kHud,
                 palette::kMoney, true, sa::UiAlign::MiddleLeft));
    game::PressButton* withdraw = MakePressButton(row, "Withdraw", "Withdraw", anchor::kRight, {0.f, 0.f},
                                                  {340.f, 112.f});
    Translated(ButtonLabel(withdraw));
    // The withdraw, arrow and upgrade listeners share this handle by copy, and each checks that
    // the service still exists before calling it.
    sa::Handle<game::ASInternetService> ref(service);
    withdraw->onClick.AddListener([ref] {
        if (game::ASInternetService* s = ref.get()) s->Withdraw();
    });

    // The map: the Earth in the middle, satellites drawn at random in four areas around it.
    sa::GameObject* map = MakeRect(panel, "SatelliteMap", anchor::kTop, {0.f, -316.f}, {kWidth, 400.f});
    AddImage(map, palette::kSpaceDeep.WithAlpha(0.85f), "panel", 64.f);
    AddImage(MakeRect(map, "Earth", anchor::kCenter, {0.f, 0.f}, {260.f, 260.f}), sa::Color::White(),
             "service_earth");
    // Same place and size as the other Earth, so swapping one for the other leaves the areas
    // around it valid. It starts hidden.
    sa::GameObject* flatEarth = MakeRect(map, "FlatEarth", anchor::kCenter, {0.f, 0.f}, {260.f, 260.f});
    AddImage(flatEarth, sa::Color::White(), "theme_flat");
    flatEarth->SetActive(false);
    // Offsets from the map's lower left corner. The areas stop short of the map's edges to leave
    // room for a satellite of 96 whose lower left corner lies in them: "AreaRight" ends at 600 +
    // 220 = 820, and 820 + 96 = 916 is within 952; "AreaTop" ends at 300, and 300 + 96 = 396 is
    // within 400.
    const struct {
        const char* name;
        sa::Vec2 at, size;
    } kAreas[] = {{"AreaLeft", {40.f, 30.f}, {220.f, 250.f}},
                  {"AreaRight", {600.f, 30.f}, {220.f, 250.f}},
                  {"AreaTop", {280.f, 290.f}, {300.f, 10.f}},
                  {"AreaBottom", {280.f, 10.f}, {300.f, 10.f}}};
    for (const auto& a : kAreas) {
        sa::GameObject* area = MakeRect(map, a.name, anchor::kBottomLeft, a.at, a.size);
        // Both lists get the same four areas in the same order, so the two kinds of map share
        // their places. An area added to one list alone would be missing from the other.
        service->satelliteSpawnPlaces.push_back(area->handle());
        service->satelliteSpawnPlacesFlat.push_back(area->handle());
    }
    service->mapDialog = map->handle();
    service->satelliteResource = kSatelliteTemplate;

    // Under the map: the arrows through the satellites and, once one is selected, its range and the
    // price of its next step.
    sa::GameObject* signalRow = MakeRect(panel, "SignalRow", anchor::kTop, {0.f, -730.f}, {kWidth, 132.f});
    // Made with an empty text; the picture added as a child is what the player sees on it.
    game::PressButton* previous = MakePressButton(signalRow, "Previous", "", anchor::kLeft, {0.f, 0.f}, {132.f, 132.f},
                                                  false);
    AddImage(MakeRect(&previous->gameObject(), "Arrow", anchor::kCenter, {0.f, 0.f}, {64.f, 64.f}), sa::Color::White(),
             "arrow_left");
    previous->onClick.AddListener([ref] {
        if (game::ASInternetService* s = ref.get()) s->Previous();
    });
    game::PressButton* next = MakePressButton(signalRow, "Next", "", anchor::kRight, {0.f, 0.f}, {132.f, 132.f}, false);
    AddImage(MakeRect(&next->gameObject(), "Arrow", anchor::kCenter, {0.f, 0.f}, {64.f, 64.f}), sa::Color::White(),
             "arrow_right");
    next->onClick.AddListener([ref] {
        if (game::ASInternetService* s = ref.get()) s->Next();
    });
    // Sits between the two arrows: 952 - 2 * 132 = 688 is free, and 652 of it leaves 18 on either
    // side.
    sa::GameObject* upgrade = MakeRect(signalRow, "SignalUpgrade", anchor::kCenter, {0.f, 0.f}, {652.f, 132.f});
    Translated(AddLabel(MakeRect(upgrade, "Caption", anchor::kTopLeft, {0.f, -6.f}, {320.f, 40.f}), "Signal range",
                        type::kSmall, palette::kTextSecondary, true, sa::UiAlign::MiddleLeft));
    // The service calls this its healthBar, but here it stands under the "Signal range" caption
    // and shows the range.
    auto* bar = MakeRect(upgrade, "Range", anchor::kBottomLeft, {0.f, 24.f}, {320.f, 36.f})->AddComponent<sa::Bar>();
    bar->SetFillColor(palette::kPrimary);
    service->healthBar = sa::Handle<sa::Bar>(bar);
    // The button's own text is the price, so the "0" is a placeholder and gets no translation.
    game::PressButton* buy = MakePressButton(upgrade, "Upgrade", "0", anchor::kRight, {0.f, 0.f}, {300.f, 132.f});
    service->upgradeSignalButtonPrice = sa::Handle<sa::Label>(ButtonLabel(buy));
    buy->onClick.AddListener([ref] {
        if (game::ASInternetService* s = ref.get()) s->UpgradeSignal();
    });
    // Hides only the middle of the row; the arrows are its siblings and stay usable with nothing
    // selected.
    upgrade->SetActive(false);
    service->upgradeMiniDialog = upgrade->handle();
}

// Fills the lower part of the panel: heading at 900, pot at 968, note from 1088 to 1164. The close
// button's top lies at 1338 - 28 - 132 = 1178, so only 14 are left below the note.
void BuildDefence(sa::GameObject* panel, game::ASMeteorDefense* defence) {
    sa::GameObject* head = MakeRect(panel, "DefenceHeading", anchor::kTop, {0.f, -900.f}, {kWidth, 56.f});
    Translated(AddLabel(MakeRect(head, "Caption", anchor::kLeft, {0.f, 0.f}, {520.f, 56.f}), "Meteor defence",
                        type::kBody, palette::kWarning, true, sa::UiAlign::MiddleLeft));
    defence->defenses = sa::Handle<sa::Label>(
        RichLabel(MakeRect(head, "Defenses", anchor::kRight, {0.f, 0.f}, {420.f, 56.f}), type::kBody,
                  sa::UiAlign::MiddleRight));

    sa::GameObject* row = MakeRect(panel, "DefencePot", anchor::kTop, {0.f, -968.f}, {kWidth, 112.f});
    AddImage(MakeRect(row, "Icon", anchor::kLeft, {0.f, 0.f}, {48.f, 48.f}), sa::Color::White(), "icon_money");
    defence->valueForWithdraw = sa::Handle<sa::Label>(
        AddLabel(MakeRect(row, "Value", anchor::kLeft, {60.f, 0.f}, {250.f, 56.f}), "0", type::kHud, palette::kMoney,
                 true, sa::UiAlign::MiddleLeft));
    // Owning the service: bought once; until then the defence tables count nothing.
    game::PressButton* own = MakePressButton(row, "BuyService", "0", anchor::kRight, {-364.f, 0.f}, {300.f, 112.f},
                                             false);
    // No click listener is added for the purchase in this function: the ItemButton gets the id,
    // the price and the label to work with. The button stands 364 from the right, the withdraw
    // button's 340 plus a gap of 24.
    auto* item = own->gameObject().AddComponent<game::ItemButton>();
    // The key comes from ServiceKeys rather than being spelled out here, so the purchase and the
    // code that asks about ownership can name the same item.
    item->id = game::ServiceKeys::kMeteorDefenseService;
    item->price = kMeteorDefensePrice;
    item->formatPrice = true;
    item->priceText = sa::Handle<sa::Label>(ButtonLabel(own));
    game::PressButton* withdraw = MakePressButton(row, "Withdraw", "Withdraw", anchor::kRight, {0.f, 0.f},
                                                  {340.f, 112.f});
    Translated(ButtonLabel(withdraw));
    sa::Label* note = Translated(AddLabel(MakeRect(panel, "DefenceNote", anchor::kTop, {0.f, -1088.f}, {kWidth, 76.f}),
                                          "Own the service and the defence tables count every meteor they shoot down",
                                          type::kSmall, palette::kTextSecondary, false));
    // The sentence is too long for one line in some languages; the box is 76 high to take a second
    // one.
    note->SetWrap(true);
    sa::Handle<game::ASMeteorDefense> ref(defence);
    withdraw->onClick.AddListener([ref] {
        if (game::ASMeteorDefense* d = ref.get()) d->Withdraw();
    });
}

}  // namespace

// Goes from what others depend on to what depends on them: the template, then the canvas with both
// services, then the panel whose parts they are given, and last the building, which needs the
// panel's handle.
void BuildServicesPlace(sa::World& world) {
    RegisterSatelliteTemplate();
    sa::GameObject* canvas = MakeCanvas(world, "ServicesPanel", 50);
    // On the canvas, not the panel: the pots grow by the day while the panel is closed.
    auto* service = canvas->AddComponent<game::ASInternetService>();
    auto* defence = canvas->AddComponent<game::ASMeteorDefense>();
    // Bound under the interface, so code that only knows IInternetServicePanel reaches this very
    // component through the world's services.
    world.services().Bind<game::IInternetServicePanel>(service);
    sa::GameObject* safe = MakeFill(canvas, "SafeArea");
    safe->AddComponent<sa::SafeArea>();

    sa::GameObject* panel = MakeRect(safe, "Panel", anchor::kBottom, {0.f, 226.f}, {1016.f, 1338.f});
    AddPanel(panel);
    panel->AddComponent<sa::Animator>();
    service->panel = panel->handle();
    Translated(AddLabel(MakeRect(panel, "Title", anchor::kTop, {0.f, -28.f}, {900.f, 80.f}), "Agency services",
                        type::kHeading, palette::kText, true));
    BuildInternet(panel, service);
    BuildDefence(panel, defence);

    sa::Button* close = MakeButton(panel, "Close", "Close", anchor::kBottom, {0.f, 28.f}, {360.f, 132.f}, false);
    Translated(close->gameObject().Find("Text")->GetComponent<sa::Label>());
    sa::Handle<sa::GameObject> panelRef(panel);
    // Only the closing animation is triggered; nothing in this listener deactivates the panel.
    close->onClick.AddListener([panelRef] {
        if (sa::GameObject* p = panelRef.get()) p->GetComponent<sa::Animator>()->SetTrigger("Close");
    });
    // Deactivated once its contents are in place, so the scene starts with the panel closed while
    // the services on the canvas stay active.
    panel->SetActive(false);
    GuardPanel(panel, "ServicesDialog");
    BuildBuilding(world, panelRef);
}

namespace {
// Adds the builder to the scene's parts during static set-up, with the same order value as the
// other panels.
const bool kRegistered = MainSceneParts::Add({"ServicesPlace", order::kPanels, BuildServicesPlace});
}  // namespace

}  // namespace scenes
