/*
 * Builds the corporation town, where the player buys companies that pay a commission each game
 * day, in two registered parts. The world part creates CheckCommissions, binds the offer and
 * dialog services, registers the template of a bought building, and makes the hidden town with its
 * plots and its entrance on the agency map. The screen part then finds that town and
 * CheckCommissions and adds the strip, the offers and the ranking, so it must run second. One
 * table, kOffers, feeds the commission list, the sale rows and the rivals in the ranking. Buttons
 * reach the components through handles that are checked before use.
 */
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Bar.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/VerticalLayout.h"
#include "engine/world2d/BoxCollider2D.h"
#include "game/agency/corporations/CheckCommissions.h"
#include "game/agency/corporations/CorporationBuilding.h"
#include "game/agency/corporations/CorporationDialogs.h"
#include "game/agency/corporations/CorporationListOrder.h"
#include "game/agency/corporations/CorporationOffers.h"
#include "game/agency/corporations/CorporationPopularityPanel.h"
#include "game/agency/corporations/CorporationSlot.h"
#include "game/agency/corporations/CorporationTownDialog.h"
#include "game/agency/corporations/TurnOnCorpListIntervals.h"
#include "game/agency/departments/DepartmentBuilding.h"
#include "game/agency/departments/DepartmentNavigation.h"
#include "game/core/calendar/DateEventHandler.h"
#include "game/core/translation/TextTranslater.h"
#include "game/presentation/buttons/LockExempt.h"
#include "game/presentation/buttons/PressButton.h"
#include "game/presentation/buttons/WorldButton.h"
#include "game/presentation/camera/CameraSwipeConfig.h"
#include "game/presentation/panels/EventOnDisable.h"
#include "game/presentation/panels/EventOnEnable.h"
#include "game/presentation/panels/ItemButton.h"
#include "game/presentation/tags/MultiTag.h"
#include "game/presentation/tags/MultiTagManualCacher.h"
#include "game/presentation/visibility/FollowScreenInWorld.h"
#include "game/tables/placement/ScreenRectOverWorld.h"
#include "scenes/build/UiBuilder.h"
#include "scenes/build/WorldBuilder.h"
#include "scenes/main/MainSceneParts.h"

namespace scenes {

namespace {

// World art is authored at 2x and drawn at half scale.
constexpr float kHalf = 0.5f;
// Plots stand 5.2 apart across and 3.5 down, so this size leaves gaps of 1.0 and 0.7 between the
// touch areas. A larger size could make neighbours overlap and a tap ambiguous.
constexpr sa::Vec2 kBuildingSize{4.2f, 2.8f};
// The town's place on the agency map, and the town itself, far west of the map.
constexpr sa::Vec2 kTownPlace{-2.6f, -10.3f};
// The map's camera is held within 2 units of x = 0, so at this distance the town and the map do
// not come into one view.
constexpr sa::Vec2 kTownAt{-1000.f, 0.f};
// Eight plots, two columns by four rows below the town's top strip; the camera pans down to the last.
constexpr sa::Vec2 kPlots[] = {{-2.6f, 0.8f},  {2.6f, 0.8f},  {-2.6f, -2.7f}, {2.6f, -2.7f},
                               {-2.6f, -6.2f}, {2.6f, -6.2f}, {-2.6f, -9.7f}, {2.6f, -9.7f}};

// Takes the size in world units and divides by the drawing scale, since the collider is scaled
// with its object: 4.2 by 2.8 becomes 8.4 by 5.6 locally and covers 4.2 by 2.8 again at half
// scale. It fits only objects drawn at that scale.
void Tappable(sa::GameObject* o, sa::Vec2 size) {
    o->AddComponent<sa::BoxCollider2D>()->SetSize({size.x / kHalf, size.y / kHalf});
}

// Hands the label back so calls can be nested. Company names are left out of it on purpose, as
// they read the same in every language.
sa::Label* Translated(sa::Label* label) {
    label->gameObject().AddComponent<game::TextTranslater>();
    return label;
}

// Relies on the button having a "Text" child with a label, and does not check for it. The price
// buttons have that child too, although their caption is empty.
sa::Label* ButtonText(game::PressButton* b) {
    return b->gameObject().Find("Text")->GetComponent<sa::Label>();
}

// Lets the compiler deduce the type from the pointer, so the wiring below need not spell it out.
template <typename T>
sa::Handle<T> Handle(T* t) {
    return sa::Handle<T>(t);
}

// A screen layer on a world object: it shows while the object does and goes with it.
sa::GameObject* OwnCanvas(sa::World& world, sa::GameObject* owner, int order) {
    // Being a child of the owner, the layer is hidden, shown and destroyed along with it.
    sa::GameObject* c = world.CreateObject("Canvas", owner);
    c->AddComponent<sa::RectTransform>();
    c->AddComponent<sa::Canvas>()->SetSortingOrder(order);
    return c;
}

// A box on a world object's layer that stays over the object, `offset` world units from its centre.
sa::GameObject* CardOver(sa::GameObject* canvas, sa::GameObject* target, sa::Vec3 offset, sa::Vec2 size) {
    sa::GameObject* card = MakeRect(canvas, "Card", anchor::kBottomLeft, {0.f, 0.f}, size);
    // The corner anchor measures from the screen's bottom left, while the centred pivot makes the
    // card's middle, and not its corner, land on the followed point.
    card->GetComponent<sa::RectTransform>()->SetPivot(anchor::kCenter);
    AddImage(card, sa::Color::Hex(0x0B1026, 0.78f), "panel", 24.f)->SetRaycastTarget(false);
    auto* follow = card->AddComponent<game::FollowScreenInWorld>();
    follow->target = target->handle();
    follow->offset = offset;
    follow->immediate = true;
    card->AddComponent<game::ScreenRectOverWorld>();
    return card;
}

// An icon and a figure on one line of a card.
sa::Label* Figure(sa::GameObject* parent, const std::string& name, const char* icon, sa::Vec2 at, float width,
                  const sa::Color& color) {
    // The width covers the icon as well: of 190 units, 42 go to the icon and its gap and 148 to
    // the figure. The label starts empty, and the caller passes it to the component that fills it.
    sa::GameObject* row = MakeRect(parent, name, anchor::kBottomLeft, at, {width, 44.f});
    AddImage(MakeRect(row, "Icon", anchor::kLeft, {0.f, 0.f}, {36.f, 36.f}), sa::Color::White(), icon);
    return AddLabel(MakeRect(row, "Value", anchor::kLeft, {42.f, 0.f}, {width - 42.f, 44.f}), "", type::kSmall,
                    color, true, sa::UiAlign::MiddleLeft);
}

// ---- the corporation building, made for each owned corporation ----

// One upgrade row of a building's dialog: caption, level bar, price button.
game::PressButton* UpgradeRow(sa::GameObject* panel, const std::string& name, const std::string& caption,
                              const char* icon, float y, const sa::Color& color, sa::Bar*& bar) {
    // Returns the price button and gives the level bar back through the reference, because the
    // caller must store both on the building. The caption and bar end at 590 and the button starts
    // at 920 - 300 = 620.
    sa::GameObject* row = MakeRect(panel, name, anchor::kTop, {0.f, y}, {920.f, 150.f});
    AddImage(MakeRect(row, "Icon", anchor::kLeft, {0.f, 0.f}, {72.f, 72.f}), sa::Color::White(), icon);
    Translated(AddLabel(MakeRect(row, "Caption", anchor::kTopLeft, {90.f, -8.f}, {500.f, 60.f}), caption, type::kBody,
                        palette::kText, true, sa::UiAlign::MiddleLeft));
    bar = MakeRect(row, "Level", anchor::kBottomLeft, {90.f, 22.f}, {500.f, 36.f})->AddComponent<sa::Bar>();
    bar->SetFillColor(color);
    bar->SetColor(palette::kSpaceDeep);
    // The caption is empty because the price is written into it later, through the handle the
    // caller stores.
    game::PressButton* buy = MakePressButton(row, "Buy", "", anchor::kRight, {0.f, 0.f}, {300.f, 132.f});
    AddImage(MakeRect(buy->gameObject().Find("Text"), "Coin", anchor::kLeft, {-4.f, 0.f}, {52.f, 52.f}),
             sa::Color::White(), "icon_money");
    return buy;
}

// Template factory, run once for each building made. It wires a CorporationBuilding to its own
// card and dialog, so no two buildings share interface objects, and returns the root with the
// dialog hidden.
sa::GameObject* BuildCorpBuilding(sa::World& world, sa::GameObject* parent) {
    sa::GameObject* o = world.CreateObject(game::CorporationTownDialog::kBuildingTemplate, parent);
    // The first company's picture stands in at creation; the sprite is the same for every building
    // that leaves this factory.
    Sprite(o, "corp_lunar_dairy", 2);
    Tappable(o, kBuildingSize);
    auto* tap = o->AddComponent<game::WorldButton>();
    auto* building = o->AddComponent<game::CorporationBuilding>();
    // One handle serves all listeners below. Each copies it and checks it, so a late click after
    // the building is gone does nothing.
    sa::Handle<game::CorporationBuilding> self(building);
    tap->onClick.AddListener([self] {
        if (game::CorporationBuilding* b = self.get()) b->Focus();
    });

    sa::GameObject* canvas = OwnCanvas(world, o, 6);
    // Under the building: its name, its commission a day and its popularity share.
    sa::GameObject* card = CardOver(canvas, o, {0.f, -1.75f, 0.f}, {400.f, 104.f});
    // Title, figures, bars and prices are left blank here, since the template does not know which
    // corporation it will stand for.
    building->title = Handle(AddLabel(MakeRect(card, "Title", anchor::kTop, {0.f, -4.f}, {380.f, 48.f}), "",
                                      type::kSmall, palette::kText, true));
    building->money = Handle(Figure(card, "Commission", "icon_money", {16.f, 6.f}, 190.f, palette::kMoney));
    building->popularity =
        Handle(Figure(card, "Share", "icon_popularity", {216.f, 6.f}, 170.f, palette::kPopularity));

    sa::GameObject* safe = MakeFill(canvas, "SafeArea");
    safe->AddComponent<sa::SafeArea>();
    sa::GameObject* panel = MakeRect(safe, "UpgradeDialog", anchor::kBottom, {0.f, 226.f}, {1016.f, 660.f});
    AddPanel(panel);
    // The component gets the dialog's animator and not its object, so the dialog is opened and
    // closed through that.
    building->upgradeDialog = Handle(panel->AddComponent<sa::Animator>());
    building->dialogTitle = Handle(AddLabel(MakeRect(panel, "Title", anchor::kTop, {0.f, -20.f}, {900.f, 72.f}), "",
                                            type::kHeading, palette::kText, true));
    // Filled by the two UpgradeRow calls, so they may be read only after those.
    sa::Bar* commissionBar = nullptr;
    sa::Bar* shareBar = nullptr;
    game::PressButton* commission =
        UpgradeRow(panel, "CommissionUpgrade", "Commission", "icon_money", -100.f, palette::kMoney, commissionBar);
    game::PressButton* share =
        UpgradeRow(panel, "PopularityUpgrade", "Popularity share", "icon_popularity", -262.f, palette::kPopularity,
                   shareBar);
    // Each bar and price must stay with its own row: the commission pair goes with
    // UpgradeCommission() and the share pair with UpgradePopularity(). Swapped handles would show
    // one upgrade's level beside the other's button.
    building->commissionUpgrade = Handle(commissionBar);
    building->popularityUpgrade = Handle(shareBar);
    building->commissionUpgradePrice = Handle(ButtonText(commission));
    building->popularityUpgradePrice = Handle(ButtonText(share));
    commission->onClick.AddListener([self] {
        if (game::CorporationBuilding* b = self.get()) b->UpgradeCommission();
    });
    share->onClick.AddListener([self] {
        if (game::CorporationBuilding* b = self.get()) b->UpgradePopularity();
    });
    game::PressButton* close = MakePressButton(panel, "Close", "Close", anchor::kBottom, {0.f, 32.f}, {360.f, 132.f},
                                               false);
    Translated(ButtonText(close));
    // Calls the same Focus() as a tap on the building, so a change to that method affects both the
    // way into the dialog and the way out.
    close->onClick.AddListener([self] {
        if (game::CorporationBuilding* b = self.get()) b->Focus();
    });
    // Tied to the panel being disabled and not to the Close button, so the building is told
    // however the dialog goes away.
    panel->AddComponent<game::EventOnDisable>()->eventOnDisable.AddListener([self] {
        if (game::CorporationBuilding* b = self.get()) b->OnDialogHidden();
    });
    panel->SetActive(false);
    GuardPanel(panel, "CorporationUpgradeDialog");
    return o;
}

// ---- the town's place on the agency map ----

void BuildTownPlace(sa::World& world, sa::GameObject* town, game::CheckCommissions* commissions) {
    // Without the map the town still exists but has no entrance, and the floating revenue label is
    // left unset, so the failure is logged.
    sa::GameObject* map = world.FindPath("AgencyMap");
    if (!map) {
        sa::Log::Error("<color=red>Fail</color> no agency map for the town's place");
        return;
    }
    sa::GameObject* place = world.CreateObject("Town", map);
    // Set in world coordinates, unlike the plots below, which are placed relative to the town.
    place->transform().SetPosition({kTownPlace.x, kTownPlace.y, 0.f});
    Sprite(place, "town_place", 2);
    Tappable(place, kBuildingSize);
    auto* enter = place->AddComponent<game::WorldButton>();
    place->AddComponent<game::MultiTag>()->tags = {"TownPlace"};
    sa::Handle<sa::GameObject> townRef = town->handle(), mapRef = map->handle();
    // Entered through the same call as a department, which is why the town is also added to the
    // navigation's list of department scenes in BuildTown.
    enter->onClick.AddListener([townRef, mapRef] { game::DepartmentBuilding::OpenScene(townRef.get(), mapRef.get()); });
    // The pot waiting in the town, over its place on the map.
    sa::GameObject* card = CardOver(OwnCanvas(world, place, 4), place, {0.f, 1.7f, 0.f}, {400.f, 60.f});
    // One of two labels for the same pot: this one is seen from the map, the other sits on the
    // strip inside the town.
    commissions->floatRevenueText =
        Handle(AddLabel(MakeFill(card, "Revenue", 6.f), "", type::kSmall, palette::kMoney, true));
}

// ---- the town ----

struct Offer {
    const char* id;     // also the building's picture
    const char* title;  // a company's name: shown as it is in every language
    // At one base commission a day the price comes back in 20000 / 60, about 333 days, for the
    // cheapest company and in 2500000 / 6000, about 417 days, for the dearest.
    std::int32_t price;
    std::int32_t commission;
    // Its company in the ranking.
    std::int32_t popularity, min, max;
};

// Each id must begin with "corp_", because the ranking cuts off the first five characters. Each
// starting popularity lies between its min and max, and max is five times the start. There are as
// many companies as plots, so another row here calls for another plot.
constexpr Offer kOffers[] = {
    {"corp_lunar_dairy", "Lunar Dairy", 20000, 60, 8000, 4000, 40000},
    {"corp_comet_cabs", "Comet Cabs", 45000, 130, 15000, 7000, 75000},
    {"corp_nebula_news", "Nebula News", 80000, 220, 25000, 12000, 125000},
    {"corp_orbit_foods", "Orbit Foods", 150000, 400, 40000, 20000, 200000},
    {"corp_quasar_bank", "Quasar Bank", 300000, 780, 60000, 30000, 300000},
    {"corp_rover_motors", "Rover Motors", 600000, 1500, 90000, 45000, 450000},
    {"corp_star_telecom", "Star Telecom", 1200000, 2900, 140000, 70000, 700000},
    {"corp_galaxy_energy", "Galaxy Energy", 2500000, 6000, 200000, 100000, 1000000},
};

// Makes the town and leaves it switched off. The commissions component must exist already, because
// the companies are added to it at the end.
sa::GameObject* BuildTown(sa::World& world, game::CheckCommissions* commissions) {
    sa::GameObject* town = world.CreateObject("CorporationTown");
    town->transform().SetPosition({kTownAt.x, kTownAt.y, 0.f});
    // The town is found by this tag, and it is entered in the tag cache by hand below, if the
    // scene has one.
    town->AddComponent<game::MultiTag>()->tags = {game::CorporationTownDialog::kTownTag};
    if (auto* cache = world.FindObjectOfType<game::MultiTagManualCacher>(true))
        cache->multiTags.emplace_back(town->GetComponent<game::MultiTag>());
    // Drawn at full scale, unlike the other art, and on layer 0, under the plots on 1 and the
    // buildings on 2.
    Sprite(world.CreateObject("Ground", town), "town_ground", 0, 1.f);

    int n = 0;
    for (sa::Vec2 at : kPlots) {
        // The names follow the order of kPlots, row by row from the top: Plot1 is top left, Plot2
        // top right and Plot8 bottom right.
        sa::GameObject* plot = world.CreateObject("Plot" + std::to_string(++n), town);
        // Local to the town, so the first plot ends up at x = -1000 - 2.6 = -1002.6 in the world.
        plot->transform().SetLocalPosition({at.x, at.y, 0.f});
        Sprite(plot, "agency_plot", 1);
        Tappable(plot, kBuildingSize);
        auto* tap = plot->AddComponent<game::WorldButton>();
        auto* slot = plot->AddComponent<game::CorporationSlot>();
        sa::Handle<game::CorporationSlot> slotRef(slot);
        tap->onClick.AddListener([slotRef] {
            if (game::CorporationSlot* s = slotRef.get()) s->Select();
        });
    }

    // While the town shows, its camera settings hold and the map's rest.
    auto* config = world.CreateObject("CameraConfig", town)->AddComponent<game::CameraSwipeConfig>();
    config->defaultZoom = 9.6f;
    config->useDefaultPos = true;
    // Camera positions and limits are in world coordinates, so they are built from kTownAt and
    // follow if the town is moved: x runs from -1002 to -998 and y from -4 to 0.
    config->defaultPos = {kTownAt.x, kTownAt.y, -10.f};
    config->minX = kTownAt.x - 2.f;
    config->maxX = kTownAt.x + 2.f;
    config->minY = kTownAt.y - 4.f;
    config->maxY = kTownAt.y;
    sa::Handle<sa::GameObject> mapConfig;
    // Looked up once, here. If the map's settings are not found, the handle stays empty and both
    // listeners below do nothing.
    if (sa::GameObject* c = world.FindPath("CameraConfigs/Map")) mapConfig = c->handle();
    // This and the next listener form a pair: the town's settings are active only with the town,
    // so the map's are switched the opposite way and just one set applies at a time. Dropping
    // either would leave two active, or none after leaving.
    town->AddComponent<game::EventOnEnable>()->eventOnEnable.AddListener([mapConfig] {
        if (sa::GameObject* c = mapConfig.get()) c->SetActive(false);
    });
    town->AddComponent<game::EventOnDisable>()->eventOnDisable.AddListener([mapConfig] {
        if (sa::GameObject* c = mapConfig.get()) c->SetActive(true);
    });
    // Done after the children are built and the listeners attached; the town stays hidden until it
    // is entered.
    town->SetActive(false);

    // The way back to the map, for the bar's Leave as for the town's own Back.
    if (auto* navigation = world.FindObjectOfType<game::DepartmentNavigation>(true))
        navigation->departmentScenes.push_back(town->handle());

    // Takes in every company for sale, bought or not, with its commission before upgrades.
    for (const Offer& o : kOffers) commissions->corporations.push_back({o.id, o.commission});
    return town;
}

// Makes CheckCommissions first, since the town, its place on the map and the daily event all need
// it.
void BuildTownWorld(sa::World& world) {
    sa::GameObject* managers = world.CreateObject("Corporations");
    auto* commissions = managers->AddComponent<game::CheckCommissions>();
    // A commission a game day.
    sa::Handle<game::CheckCommissions> ref(commissions);
    // If the scene has no calendar handler, the daily check is simply not connected.
    if (auto* days = world.FindObjectOfType<game::DateEventHandler>(true))
        days->eventPerDay.AddListener([ref] {
            if (game::CheckCommissions* c = ref.get()) c->Check();
        });
    // Bound under their interfaces, so code that asks for offers or dialogs does not depend on
    // these classes. The shared pointers leave ownership with the service container.
    world.services().Bind<game::ICorporationOffers>(std::make_shared<game::CorporationOffers>());
    world.services().Bind<game::ICorporationDialog>(std::make_shared<game::CorporationDialogs>());
    // The key is the constant BuildCorpBuilding also uses as the object's name, so both change
    // together.
    sa::Templates::Default().Register(game::CorporationTownDialog::kBuildingTemplate, BuildCorpBuilding);

    sa::GameObject* town = BuildTown(world, commissions);
    BuildTownPlace(world, town, commissions);
}

// ---- the town's screen: its strip, the offers and the announcement ----

sa::GameObject* BuildAnnouncement(sa::GameObject* safe, sa::Image*& picture) {
    // Built once and shared by the rows of the offer list; the picture goes back through the
    // reference so that each row can hold a handle to it.
    sa::GameObject* panel = MakeRect(safe, "NewCorporation", anchor::kCenter, {0.f, 0.f}, {820.f, 700.f});
    AddPanel(panel);
    panel->AddComponent<sa::Animator>();
    Translated(AddLabel(MakeRect(panel, "Title", anchor::kTop, {0.f, -44.f}, {740.f, 90.f}), "New corporation",
                        type::kHeading, palette::kText, true));
    picture = AddImage(MakeRect(panel, "Picture", anchor::kCenter, {0.f, 30.f}, {420.f, 280.f}), sa::Color::White(),
                       "corp_lunar_dairy");
    sa::Button* close = MakeButton(panel, "Close", "Close", anchor::kBottom, {0.f, 40.f}, {360.f, 132.f}, false);
    Translated(close->gameObject().Find("Text")->GetComponent<sa::Label>());
    // Keeps the button outside the tutorial lock, so the announcement can be closed while a lock
    // is on.
    close->gameObject().AddComponent<game::LockExempt>();
    sa::Handle<sa::GameObject> self(panel);
    close->onClick.AddListener([self] {
        // Closes through the animator, so the panel is not cut off at once. The animator was added
        // to this same panel above, hence no check for it.
        if (sa::GameObject* p = self.get()) p->GetComponent<sa::Animator>()->SetTrigger("Close");
    });
    panel->SetActive(false);
    GuardPanel(panel, "NewCorporation");
    return panel;
}

void BuildOffers(sa::GameObject* safe, game::CorporationTownDialog* dialog) {
    sa::GameObject* panel = MakeRect(safe, "CorporationTownDialog", anchor::kCenter, {0.f, -60.f}, {1000.f, 1480.f});
    AddPanel(panel);
    panel->AddComponent<sa::Animator>();
    // The dialog component lives on the canvas and only refers to the panel, so it stays reachable
    // while the panel is switched off.
    dialog->dialog = panel->handle();
    Translated(AddLabel(MakeRect(panel, "Title", anchor::kTop, {0.f, -28.f}, {900.f, 80.f}), "Corporations for sale",
                        type::kHeading, palette::kText, true));
    sa::Image* picture = nullptr;
    // Made after the offers panel, so it lies over it, and beside it instead of inside it, so
    // hiding the offers does not hide the announcement.
    sa::GameObject* announcement = BuildAnnouncement(safe, picture);

    // The height of 0 is a start only, as the layout fits it to the rows: 8 * 136 + 7 * 8 = 1144.
    // From 120 down it ends at 1264, and Close begins at 1480 - 28 - 132 = 1320. A ninth row would
    // reach 1408 and run under the button.
    sa::GameObject* list = MakeRect(panel, "Offers", anchor::kTop, {0.f, -120.f}, {940.f, 0.f});
    auto* layout = list->AddComponent<sa::VerticalLayout>();
    layout->spacing = 8.f;
    layout->fitToContent = true;
    for (const Offer& o : kOffers) {
        sa::GameObject* row = MakeRect(list, o.id, anchor::kTop, {0.f, 0.f}, {940.f, 136.f});
        AddImage(row, palette::kSpaceBand, "panel", 48.f);
        AddImage(MakeRect(row, "Icon", anchor::kLeft, {12.f, 0.f}, {168.f, 112.f}), sa::Color::White(),
                 o.id);
        AddLabel(MakeRect(row, "Title", anchor::kTopLeft, {196.f, -10.f}, {400.f, 56.f}), o.title, type::kBody,
                 palette::kText, true, sa::UiAlign::MiddleLeft);
        Translated(AddLabel(MakeRect(row, "Caption", anchor::kBottomLeft, {196.f, 12.f}, {220.f, 48.f}), "Commission",
                            type::kSmall, palette::kTextSecondary, true, sa::UiAlign::MiddleLeft));
        AddImage(MakeRect(row, "Coin", anchor::kBottomLeft, {424.f, 18.f}, {36.f, 36.f}), sa::Color::White(),
                 "icon_money");
        // Written once from the table, "+60" for the first company, so it shows the base
        // commission and not later upgrades.
        AddLabel(MakeRect(row, "Desc", anchor::kBottomLeft, {466.f, 12.f}, {150.f, 48.f}),
                 "+" + std::to_string(o.commission), type::kSmall, palette::kMoney, true, sa::UiAlign::MiddleLeft);
        game::PressButton* buy = MakePressButton(row, "Buy", "", anchor::kRight, {-12.f, 0.f}, {300.f, 112.f});
        AddImage(MakeRect(buy->gameObject().Find("Text"), "Coin", anchor::kLeft, {-4.f, 0.f}, {48.f, 48.f}),
                 sa::Color::White(), "icon_money");
        // An item button that the corporations turn into their offer, as the shop's one-time buys are made.
        auto* item = buy->gameObject().AddComponent<game::ItemButton>();
        item->id = o.id;
        item->price = o.price;
        item->priceText = Handle(ButtonText(buy));
        // All rows share this one announcement, and each brings its own icon for the picture in
        // it.
        item->newItemDialog = announcement->handle();
        item->newItemIcon = Handle(picture);
        item->icon = o.id;
        // Without this flag the row would remain an ordinary item button instead of becoming a
        // corporation offer.
        item->convertToCorporationBuyButton = true;
    }
    sa::Button* close = MakeButton(panel, "Close", "Close", anchor::kBottom, {0.f, 28.f}, {360.f, 132.f}, false);
    Translated(close->gameObject().Find("Text")->GetComponent<sa::Label>());
    sa::Handle<game::CorporationTownDialog> self(dialog);
    // Close goes through the dialog component, while OnHidden() below follows from the panel being
    // disabled, so the component also learns of a hide that did not start with this button.
    close->onClick.AddListener([self] {
        if (game::CorporationTownDialog* d = self.get()) d->Hide();
    });
    panel->AddComponent<game::EventOnDisable>()->eventOnDisable.AddListener([self] {
        if (game::CorporationTownDialog* d = self.get()) d->OnHidden();
    });
    panel->SetActive(false);
    GuardPanel(panel, "CorporationTownDialog");
}

// ---- the ranking ----

sa::GameObject* BuildRanking(sa::World& world) {
    // Order 52 puts the ranking above the town's own layer at 45. It has its own canvas, outside
    // the town, because the top bar opens it while the town is hidden.
    sa::GameObject* canvas = MakeCanvas(world, "CorporationRanking", 52);
    sa::GameObject* safe = MakeFill(canvas, "SafeArea");
    safe->AddComponent<sa::SafeArea>();
    sa::GameObject* panel = MakeRect(safe, "Panel", anchor::kBottom, {0.f, 226.f}, {1016.f, 1338.f});
    AddPanel(panel);
    panel->AddComponent<sa::Animator>();
    Translated(AddLabel(MakeRect(panel, "Title", anchor::kTop, {0.f, -28.f}, {900.f, 80.f}), "Popularity ranking",
                        type::kHeading, palette::kText, true));
    // Nine rows, the player and eight rivals, take 9 * 104 + 8 * 8 = 1000 units. Starting 128
    // down, they end at 1128 of 1338, which leaves 210 for the close button.
    sa::GameObject* list = MakeRect(panel, "Rows", anchor::kTop, {0.f, -128.f}, {952.f, 0.f});
    auto* layout = list->AddComponent<sa::VerticalLayout>();
    layout->spacing = 8.f;
    layout->fitToContent = true;
    auto* order = list->AddComponent<game::CorporationListOrder>();

    // Builds a row and enters it in the order component's list, so a row made any other way would
    // be left out of the sorting. It returns the row's component for the caller to set its
    // figures.
    auto row = [&](const std::string& name, const std::string& shown) {
        sa::GameObject* r = MakeRect(list, name, anchor::kTop, {0.f, 0.f}, {952.f, 104.f});
        AddImage(r, palette::kSpaceBand, "panel", 48.f);
        auto* panelRow = r->AddComponent<game::CorporationPopularityPanel>();
        sa::GameObject* crown = MakeRect(r, "Crown", anchor::kLeft, {16.f, 0.f}, {80.f, 64.f});
        AddImage(crown, sa::Color::White(), "icon_crown");
        // Hidden at first on every row, as the leader is not known yet.
        crown->SetActive(false);
        panelRow->crown = crown->handle();
        panelRow->nameTxt = Handle(AddLabel(MakeRect(r, "Name", anchor::kLeft, {112.f, 0.f}, {520.f, 72.f}), shown,
                                            type::kBody, palette::kText, true, sa::UiAlign::MiddleLeft));
        AddImage(MakeRect(r, "Icon", anchor::kRight, {-270.f, 0.f}, {48.f, 48.f}), sa::Color::White(),
                 "icon_popularity");
        panelRow->popularityTxt = Handle(AddLabel(MakeRect(r, "Popularity", anchor::kRight, {-20.f, 0.f}, {240.f, 72.f}),
                                                  "", type::kBody, palette::kPopularity, true,
                                                  sa::UiAlign::MiddleRight));
        order->corporations.emplace_back(panelRow);
        return panelRow;
    };
    // The agency's own row has no name or figures yet; the player flag sets it apart from the
    // rivals, which get theirs from the table.
    game::CorporationPopularityPanel* you = row("Agency", "");
    you->id = "player";
    you->player = true;
    for (const Offer& o : kOffers) {
        // Adding 5 to the pointer skips "corp_", so "corp_lunar_dairy" gives "lunar_dairy" as the
        // row's name and id. The full id is kept in itemId, which still matches the offer.
        game::CorporationPopularityPanel* rival = row(o.id + 5, o.title);
        rival->id = o.id + 5;
        rival->itemId = o.id;
        rival->popularity = o.popularity;
        rival->min = o.min;
        rival->max = o.max;
    }

    MakePanelClose(panel);
    panel->SetActive(false);
    GuardPanel(panel, "CorporationRanking");
    // Every row starts its timer at load.
    canvas->AddComponent<game::TurnOnCorpListIntervals>()->corpDialog = panel->handle();
    return panel;
}

void BuildTownUi(sa::World& world) {
    sa::GameObject* town = world.FindPath("CorporationTown");
    auto* commissions = world.FindObjectOfType<game::CheckCommissions>(true);
    // Everything below hangs on these two objects from the world part, so without either one no
    // ranking or strip is built at all.
    if (!town || !commissions) {
        sa::Log::Error("<color=red>Fail</color> no town for its screen");
        return;
    }
    // Built first because two buttons need its handle: Ranking on the strip and the popularity
    // counter in the top bar.
    sa::GameObject* ranking = BuildRanking(world);

    // The town's own layer: it shows only while the town does.
    sa::GameObject* canvas = OwnCanvas(world, town, 45);
    sa::GameObject* safe = MakeFill(canvas, "SafeArea");
    safe->AddComponent<sa::SafeArea>();
    sa::GameObject* strip = MakeRect(safe, "Strip", anchor::kTop, {0.f, -440.f}, {1016.f, 272.f});
    AddPanel(strip);
    commissions->revenueText = Handle(AddLabel(MakeRect(strip, "Revenue", anchor::kTopLeft, {28.f, -16.f}, {580.f, 112.f}),
                                               "", type::kBody, palette::kMoney, true, sa::UiAlign::MiddleLeft));
    game::PressButton* withdraw = MakePressButton(strip, "Withdraw", "Withdraw", anchor::kTopRight, {-20.f, -16.f},
                                                  {360.f, 112.f});
    Translated(ButtonText(withdraw));
    // CheckCommissions gets the whole button object, not just its label, so it can act on the
    // button itself.
    commissions->buttonWithdraw = withdraw->gameObject().handle();
    sa::Handle<game::CheckCommissions> ref(commissions);
    withdraw->onClick.AddListener([ref] {
        if (game::CheckCommissions* c = ref.get()) c->Withdraw();
    });
    game::PressButton* rank = MakePressButton(strip, "Ranking", "Ranking", anchor::kBottomLeft, {20.f, 16.f},
                                              {480.f, 112.f}, false);
    Translated(ButtonText(rank));
    OpenPanelOn(rank->onClick, ranking->handle());
    game::PressButton* back = MakePressButton(strip, "Back", "Back", anchor::kBottomRight, {-20.f, 16.f},
                                              {480.f, 112.f}, false);
    Translated(ButtonText(back));
    back->onClick.AddListener([] { game::DepartmentNavigation::LeaveDepartment(); });

    // Sits on the town's canvas, so it is active only while the town is shown.
    auto* dialog = canvas->AddComponent<game::CorporationTownDialog>();
    BuildOffers(safe, dialog);

    // The popularity counter of the top bar opens the ranking too.
    if (sa::GameObject* counter = world.FindPath("HUD/SafeArea/TopBar/Popularity")) {
        // Gives the counter a picture that takes touches, which the button added next needs. If
        // the top bar is not found, the ranking still opens from the strip.
        AddImage(counter, palette::kSpaceBand, "button_secondary", 80.f)->SetRaycastTarget(true);
        auto* button = counter->AddComponent<game::PressButton>();
        button->pressedChildY = -6.f;
        OpenPanelOn(button->onClick, ranking->handle());
    }
}

// Registration happens while the constant is initialized, before main. Because of the &&, the
// screen part is added only if adding the world part returned true, so it is not registered
// without the town it needs.
const bool kRegistered = MainSceneParts::Add({"CorporationTown", order::kWorld, BuildTownWorld}) &&
                         MainSceneParts::Add({"CorporationTownUi", order::kPanels, BuildTownUi});

}  // namespace

}  // namespace scenes
