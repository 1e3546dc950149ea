// The observatory: six single fixed tables behind their plus signs, bought through the single-table
// shop, whose timers make full discovery records with a rendered picture (the planet drawing rig),
// or sell, mine, explore or defend. Entered from the extraplanetary floor through its dome, like a
// floor: behind the black fade, left with Back (to that floor) or Leave (to the map).
#include <functional>
#include <map>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/ObjectLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Animator.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/VerticalLayout.h"
#include "engine/world2d/BoxCollider2D.h"
#include "game/agency/departments/DepartmentNavigation.h"
#include "game/agency/departments/DepartmentScene.h"
#include "game/core/startup/BlackScreenTransition.h"
#include "game/core/translation/TextTranslater.h"
#include "game/core/store/Player.h"
#include "game/discoveries/ShopManager.h"
#include "game/discoveries/planets/PlanetIcon.h"
#include "game/presentation/buttons/LockExempt.h"
#include "game/presentation/buttons/PressButton.h"
#include "game/presentation/buttons/WorldButton.h"
#include "game/presentation/dialog/DialogEnableHelper.h"
#include "game/presentation/visibility/EnableObjectIfOtherEnabled.h"
#include "game/tables/framework/Table.h"
#include "game/tables/placement/NewTableDialog.h"
#include "game/tables/placement/TableSlot.h"
#include "scenes/build/UiBuilder.h"
#include "scenes/build/WorldBuilder.h"
#include "scenes/main/MainSceneParts.h"
#include "scenes/main/SingleTableDialog.h"

namespace scenes {

namespace {

constexpr float kHalf = 0.5f;
// Collider size for both the table and the plus sign at a place, so the two answer taps over the
// same area.
constexpr sa::Vec2 kDeskSprite{7.2f, 5.2f};
// Two columns 4.8 apart and three rows 3 apart, filled row by row. An entry's position here
// becomes the number in its table and slot ids, so reordering the list would move those ids to
// other places.
constexpr sa::Vec2 kPlaces[] = {{-2.4f, 2.2f}, {2.4f, 2.2f}, {-2.4f, -0.8f}, {2.4f, -0.8f}, {-2.4f, -3.8f}, {2.4f, -3.8f}};
// Far from every floor and the map: only the rig's own camera sees it.
constexpr sa::Vec3 kRigAt{5000.f, 5000.f, 0.f};
// Measured from the extraplanetary floor, as the dome is a child of it.
constexpr sa::Vec2 kDoorAt{-3.7f, 4.75f};

// One table that can be bought. The type is the key that ties everything together: the shop icon,
// the desk picture, the display name and the purchase call all use it. The price is a pointer to a
// ShopManager field, so this constant table can name a price without holding its value.
struct Kind {
    const char* type;
    const char* name;
    const char* desk;
    const char* icon;
    int game::ShopManager::*price;
};
// Each row here yields one shop offer, one desk picture on every observatory table and one name
// for the single-table dialog. The order is the order of the offers in the shop.
constexpr Kind kKinds[] = {
    {"planet", "Planet observer", "table_planet", "table_icon_planet", &game::ShopManager::planetTablePrice},
    {"asteroid", "Asteroid observer", "table_asteroid", "table_icon_asteroid", &game::ShopManager::asteroidTablePrice},
    {"seller", "Record seller", "table_seller", "table_icon_seller", &game::ShopManager::sellerTablePrice},
    {"cryptocoinminer", "Coin miner", "table_miner", "table_icon_miner", &game::ShopManager::cryptocoinMinerPrice},
    {"planetexplorer", "Robot watcher", "table_explorer", "table_icon_explorer", &game::ShopManager::planetexplorerPrice},
    {"asteroiddefense", "Meteor watcher", "table_defense", "table_icon_defense", &game::ShopManager::asteroiddefensePrice},
};

// Returns the label it was given, so that it can wrap an AddLabel call in place.
sa::Label* Translated(sa::Label* label) {
    label->gameObject().AddComponent<game::TextTranslater>();
    return label;
}

// Builds the three stacked sprites that PlanetIcon draws a planet from, and hands it a handle to
// each. They sit on PlanetIcon's own layer, which keeps the rig and its camera on the same layer
// name.
void BuildRig(sa::World& world) {
    const int shot = sa::ObjectLayers::NameToLayer(game::PlanetIcon::kLayer);
    sa::GameObject* rig = world.CreateObject("PlanetRig");
    rig->transform().SetPosition(kRigAt);
    auto* icon = rig->AddComponent<game::PlanetIcon>();
    const char* parts[] = {"Body", "Land", "Cloud"};
    const char* sprites[] = {"sprite_planet_body_0", "sprite_planet_land_0", "sprite_planet_cloud_0"};
    // The index doubles as the drawing order: body 0, land 1, cloud 2, so land covers the body and
    // clouds cover both.
    for (int i = 0; i < 3; ++i) {
        sa::GameObject* part = world.CreateObject(parts[i], rig);
        Sprite(part, sprites[i], i, 1.f)->gameObject().SetLayer(shot);
    }
    // Looked up by the names used in the loop above; renaming a part there without changing it
    // here would leave the lookup with nothing to find.
    icon->planet = rig->Find("Body")->handle();
    icon->land = rig->Find("Land")->handle();
    icon->cloud = rig->Find("Cloud")->handle();
}

// Behind the black fade when one runs, at once otherwise.
void Fade(std::function<void()> action) {
    game::BlackScreenTransition* fade = game::BlackScreenTransition::Get();
    if (fade && fade->isActiveAndEnabled())
        fade->StartTransition(std::move(action));
    else
        action();
}

// Swaps two scenes inside one fade action, with open dialogs closed first. Handles are captured
// instead of pointers because the action may run later, when either object could be gone; a
// missing one is skipped and the other still switches.
void Go(const sa::Handle<sa::GameObject>& from, const sa::Handle<sa::GameObject>& to) {
    Fade([from, to] {
        game::DialogEnableHelper::DisableAllDialogs();
        if (sa::GameObject* f = from.get()) f->SetActive(false);
        if (sa::GameObject* t = to.get()) t->SetActive(true);
    });
}

// Builds two panels under one safe area: the list of offers, and the "New table!" panel that the
// dialog component can show after a purchase. The component itself sits on the canvas, which stays
// active while both panels start hidden.
sa::GameObject* BuildShop(sa::World& world, game::NewTableDialog*& dialogOut) {
    sa::GameObject* canvas = MakeCanvas(world, "SingleTableShop", 55);
    auto* dialog = canvas->AddComponent<game::NewTableDialog>();
    sa::GameObject* safe = MakeFill(canvas, "SafeArea");
    safe->AddComponent<sa::SafeArea>();
    sa::GameObject* panel = MakeRect(safe, "Dialog", anchor::kBottom, {0.f, 226.f}, {1016.f, 1338.f});
    AddPanel(panel);
    dialog->dialogObject = panel->handle();
    dialog->animator = sa::Handle<sa::Animator>(panel->AddComponent<sa::Animator>());
    Translated(AddLabel(MakeRect(panel, "Title", anchor::kTop, {0.f, -28.f}, {900.f, 80.f}),
                        "Choose a single table", type::kHeading, palette::kText, true));
    // Height 0 is only a start, since the layout below fits it to the rows. Six rows of 150 with
    // five gaps of 14 come to 970, so the list ends 1100 below the panel's top and clears the
    // Close button, whose top is at 1178.
    sa::GameObject* list = MakeRect(panel, "Offers", anchor::kTop, {0.f, -130.f}, {952.f, 0.f});
    auto* layout = list->AddComponent<sa::VerticalLayout>();
    layout->spacing = 14.f;
    layout->fitToContent = true;
    const game::ShopManager* prices = world.FindObjectOfType<game::ShopManager>(true);
    for (const Kind& k : kKinds) {
        sa::GameObject* row = MakeRect(list, k.type, anchor::kTopLeft, {0.f, 0.f}, {952.f, 150.f});
        AddImage(row, sa::Color::Hex(0x1B2A5C, 0.7f), "panel", 64.f);
        AddImage(MakeRect(row, "Icon", anchor::kLeft, {16.f, 0.f}, {120.f, 120.f}), sa::Color::White(), k.icon);
        Translated(AddLabel(MakeRect(row, "Name", anchor::kLeft, {152.f, 0.f}, {480.f, 80.f}), k.name, type::kBody,
                            palette::kText, true, sa::UiAlign::MiddleLeft));
        // Read once, while building, and used for both the button's text and the charge, so what
        // is shown is what is paid. A later change to the ShopManager field does not reach this
        // row. With no ShopManager in the world, each offer costs 10000.
        const int price = prices ? prices->*(k.price) : 10000;
        game::PressButton* buy = MakePressButton(row, "Buy", game::Player::FormatNumber(price), anchor::kRight,
                                                 {-12.f, 0.f}, {260.f, 132.f});
        // The listener keeps a handle and its own copies of type and price, as it outlives this
        // loop; a tap after the dialog is gone does nothing.
        sa::Handle<game::NewTableDialog> self(dialog);
        const std::string type = k.type;
        buy->onClick.AddListener([self, type, price] {
            if (game::NewTableDialog* d = self.get()) d->BuyTableType(type, price);
        });
        dialog->typeIcons[k.type] = k.icon;
    }
    sa::Button* close = MakeButton(panel, "Close", "Close", anchor::kBottom, {0.f, 28.f}, {360.f, 132.f}, false);
    Translated(close->gameObject().Find("Text")->GetComponent<sa::Label>());
    dialog->closeButton = sa::Handle<sa::Button>(close);
    panel->SetActive(false);
    GuardPanel(panel, "NewSingleTableDialog");

    // A sibling of the offers panel and not its child, so it can be seen while that panel is
    // hidden.
    sa::GameObject* earn = MakeRect(safe, "Earn", anchor::kCenter, {0.f, 0.f}, {760.f, 700.f});
    AddPopIn(earn);
    AddPanel(earn);
    Translated(AddLabel(MakeRect(earn, "Title", anchor::kTop, {0.f, -32.f}, {700.f, 80.f}), "New table!",
                        type::kHeading, palette::kText, true));
    sa::Image* icon = AddImage(MakeRect(earn, "Icon", anchor::kCenter, {0.f, 20.f}, {280.f, 280.f}),
                               sa::Color::White(), "table_icon_planet");
    dialog->earnIcon = sa::Handle<sa::Image>(icon);
    dialog->earnPanel = earn->handle();
    sa::Button* ok = MakeButton(earn, "Close", "OK", anchor::kBottom, {0.f, 40.f}, {320.f, 132.f});
    Translated(ok->gameObject().Find("Text")->GetComponent<sa::Label>());
    ok->gameObject().AddComponent<game::LockExempt>();
    sa::Handle<sa::GameObject> earnRef = earn->handle();
    // Hides this panel alone; the offers panel keeps whatever state it has.
    ok->onClick.AddListener([earnRef] {
        if (sa::GameObject* e = earnRef.get()) e->SetActive(false);
    });
    earn->SetActive(false);
    dialogOut = dialog;
    return canvas;
}

// Runs in two stages. The rig, the shop and the single-table dialog are built whatever the world
// holds; the room, its tables and the dome need the extraplanetary floor and the navigation to
// exist already.
void BuildObservatory(sa::World& world) {
    BuildRig(world);
    game::NewTableDialog* shop = nullptr;
    BuildShop(world, shop);
    // Type to display name, for example "seller" to "Record seller".
    std::map<std::string, std::string> names;
    for (const Kind& k : kKinds) names[k.type] = k.name;
    BuildSingleTableDialog(world, names);

    sa::GameObject* floor = world.FindObject("ExtraplanetaryExplorationDepartment");
    auto* navigation = world.FindObjectOfType<game::DepartmentNavigation>(true);
    // Stops before anything of the room is made, so a world without the floor or navigation gets
    // no observatory and no dome, just the warning.
    if (!floor || !navigation) {
        sa::Log::Warning("Observatory: no extraplanetary floor to enter it from");
        return;
    }
    sa::GameObject* observatory = world.CreateObject("Observatory");
    observatory->AddComponent<game::DepartmentScene>();
    Sprite(world.CreateObject("Floor", observatory), "agency_floor_extraplanetary", 0, 1.f);
    // Joins the floors in the navigation's list, so the navigation can handle the observatory as
    // one of its scenes.
    navigation->departmentScenes.push_back(observatory->handle());
    int n = 0;
    for (sa::Vec2 at : kPlaces) {
        // One number for both objects of a place: the first pass makes Table0 and TableSlot0 at
        // the upper left, the last Table5 and TableSlot5 at the lower right.
        const std::string index = std::to_string(n++);
        sa::GameObject* o = world.CreateObject("Table" + index, observatory);
        o->transform().SetLocalPosition({at.x, at.y, 0.f});
        // Starts undrawn, so an empty place shows its plus sign alone. The planet desk is just an
        // initial sprite; typeSprites below holds the picture for each type.
        Sprite(o, "table_planet", 4)->SetEnabled(false);
        o->AddComponent<sa::BoxCollider2D>()->SetSize({kDeskSprite.x, kDeskSprite.y});
        o->AddComponent<game::WorldButton>();
        auto* table = o->AddComponent<game::Table>();
        table->id = "ObservatoryTable" + index;
        for (const Kind& k : kKinds) table->typeSprites[k.type] = k.desk;

        sa::GameObject* plus = world.CreateObject("TableSlot" + index, observatory);
        plus->transform().SetLocalPosition({at.x, at.y, 0.f});
        Sprite(plus, "table_add", 3);
        plus->AddComponent<sa::BoxCollider2D>()->SetSize({kDeskSprite.x, kDeskSprite.y});
        plus->AddComponent<game::WorldButton>();
        auto* slot = plus->AddComponent<game::TableSlot>();
        slot->id = "ObservatorySlot" + index;
        // Ties the plus sign to the table lying at the same spot; the slot has no other link to it
        // here.
        slot->table = sa::Handle<game::Table>(table);
    }
    // Shown at load like a floor, so its tables start, and hidden by its DepartmentScene at once.

    // The dome on the extraplanetary floor, beside its power module.
    sa::GameObject* door = world.CreateObject("ObservatoryDoor", floor);
    // As a child of the floor, the dome is hidden together with it.
    door->transform().SetLocalPosition({kDoorAt.x, kDoorAt.y, 0.f});
    Sprite(door, "observatory_door", 3, 0.6f);
    // The collider is sized in the door's own units, before its 0.6 scale: 2.4 / 0.6 gives 4,
    // which the scale brings back to 2.4 in the world.
    door->AddComponent<sa::BoxCollider2D>()->SetSize({2.4f / 0.6f, 2.4f / 0.6f});
    auto* enter = door->AddComponent<game::WorldButton>();
    const sa::Handle<sa::GameObject> floorRef = floor->handle(), observatoryRef = observatory->handle();
    enter->onClick.AddListener([floorRef, observatoryRef] { Go(floorRef, observatoryRef); });

    // Back to the floor, shown while the observatory is.
    sa::GameObject* canvas = MakeCanvas(world, "ObservatoryUi", 40);
    sa::GameObject* safe = MakeFill(canvas, "SafeArea");
    safe->AddComponent<sa::SafeArea>();
    game::PressButton* back =
        MakePressButton(safe, "Back", "Back", anchor::kTopLeft, {32.f, -436.f}, {260.f, 132.f}, false);
    Translated(back->gameObject().Find("Text")->GetComponent<sa::Label>());
    // The dome's switch with its ends exchanged: the observatory is hidden and the floor shown.
    back->onClick.AddListener([floorRef, observatoryRef] { Go(observatoryRef, floorRef); });
    // The follower sits on the canvas, outside the button it switches, so hiding the button leaves
    // the follower's own object active.
    auto* follow = canvas->AddComponent<game::EnableObjectIfOtherEnabled>();
    follow->obj = back->gameObject().handle();
    follow->target = observatory->handle();
}

// After the agency map (the floors and their navigation) and the selling panel (the shop's prices).
const bool kRegistered = MainSceneParts::Add({"Observatory", order::kPanels + 2, BuildObservatory});

}  // namespace

}  // namespace scenes
