/*
 * Sets up what the tables on the department floors are made from, then places a grid of slots on
 * each floor. RegisterSlotTemplates and RegisterKind store factories under names, in sa::Templates
 * for slots, widgets and effects and in game::TableKinds for the tables themselves; the objects
 * are made later, when a factory is called by its name. BuildGrid then finds a department's
 * "Slot1" and sets up a ProceduralTableGrid there. BuildTableSlots registers first and builds the
 * grids last, so that the names exist by the time a grid can ask for them.
 */
#include "scenes/main/TableSlots.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Bar.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/world2d/BoxCollider2D.h"
#include "game/presentation/effects/ShrinkAnimation.h"
#include "game/presentation/panels/ActionOnDetailSwitch.h"
#include "game/core/startup/Interval.h"
#include "game/presentation/buttons/PressButton.h"
#include "game/presentation/buttons/WorldButton.h"
#include "game/presentation/panels/DialogAnimation.h"
#include "game/presentation/tags/MultiTag.h"
#include "game/tables/framework/TableKinds.h"
#include "game/tables/framework/TableProperties.h"
#include "game/tables/kinds/TAsteroidFinder.h"
#include "game/tables/kinds/TGalaxyFinder.h"
#include "game/tables/kinds/TPlanetFinder.h"
#include "game/tables/service/TAlienDecryptor.h"
#include "game/tables/service/TAntiAsteroid.h"
#include "game/tables/service/TAutoSeller.h"
#include "game/tables/service/TCryptoCurrencyMiner.h"
#include "game/tables/service/TEnergizer.h"
#include "game/tables/service/TPromoter.h"
#include "game/tables/placement/ProceduralTable.h"
#include "game/tables/placement/ProceduralTableGrid.h"
#include "game/tables/placement/ScreenRectOverWorld.h"
#include "game/tables/placement/TSlot.h"
#include "scenes/build/UiBuilder.h"
#include "scenes/build/WorldBuilder.h"
#include "scenes/main/AgencyMap.h"
#include "scenes/main/MainSceneParts.h"

namespace scenes {

namespace {

// Table art is authored at 2x: half scale gives one screen pixel per sprite pixel pair.
constexpr float kHalf = 0.5f;
// At 100 pixels per unit. It is the collider size of both the desks and the empty slots, so a
// place keeps its tap area when a table takes it.
constexpr sa::Vec2 kTableSprite{7.2f, 5.2f};  // local units of the 720 x 520 desk sprites
// The floor's six places: two columns 4.8 apart, three rows 3 apart downwards from "Slot1".
constexpr int kRows = 3, kColumns = 2;
// The last cell, two rows down in the second column, lies at (4.8, -6) from "Slot1". A desk at
// half scale is 3.6 x 2.6, which leaves gaps of 1.2 between columns and 0.4 between rows.
constexpr float kColumnStep = 4.8f, kRowStep = -3.f;
// The details strip under each table, in reference pixels.
constexpr sa::Vec2 kDetailsSize{420.f, 46.f};
// Measured from the point the strip is placed at down to its top edge. It is worked into the
// pivot: 1 + 112 / 46 is about 3.43, and 3.43 x 46 = 158, the strip's 46 plus the 112 above it.
constexpr float kDetailsBelow = 112.f;
// The figure box on a production table's device, beside its progress bar, in reference pixels.
constexpr sa::Vec2 kFigureSize{150.f, 52.f};
// Offsets from the placed point to the box's bottom edge and to its middle. The minus sign puts
// the bottom edge 6 pixels below the point.
constexpr float kFigureAbove = -6.f, kFigureRight = 130.f;

// What differs between the departments' grids. `code` with "Department" added is the name of the
// interior to search for, and it must also equal a code in kAgencyDepartments, or the grid gets no
// manual levels. `ids` serves as both the ids and the lineage of the grid.
struct GridTerms {
    const char* code;
    const char* ids;
    int beginPrice;
};
// The extraterrestrial slots carry "DepartmentTable" in their ids: theirs need no level.
constexpr GridTerms kGrids[] = {
    {"StarExploration", "StarExplorationTable", 100},
    {"Accounting", "AccountingTable", 1000},
    {"ExtraplanetaryExploration", "ExtraplanetaryExplorationTable", 3000},
    {"AtmosphericDefense", "AtmosphericDefenseTable", 8000},
    {"Extraterrestrial", "ExtraterrestrialDepartmentTable", 20000},
};

using Dressing = void (*)(sa::World&, sa::GameObject*);

// Registers a factory for one kind of table: a desk sprite with collider and world button, plus
// the component `Kind`. The factory keeps the `name` and `sprite` pointers, not copies of the
// text, so pass string literals or other text that outlives the registry.
template <typename Kind>
void RegisterKind(const char* name, const char* sprite, Dressing dress = nullptr) {
    game::TableKinds::Default().Register(name, [name, sprite, dress](sa::World& world, sa::GameObject* parent) {
        sa::GameObject* o = world.CreateObject(name, parent);
        Sprite(o, sprite, 4);
        o->AddComponent<sa::BoxCollider2D>()->SetSize({kTableSprite.x, kTableSprite.y});
        o->AddComponent<game::WorldButton>();
        o->AddComponent<Kind>();
        // Comes last because a dressing may look up the `Kind` component on the object, as the
        // defence table's does.
        if (dress) dress(world, o);
        return o;
    });
}

// Registers the parts that slots and tables create by name. The "PTStatus" factory keeps `ui` as a
// raw pointer for calls without a parent, so that canvas has to stay alive as long as such calls
// can come.
void RegisterSlotTemplates(sa::GameObject* ui) {
    auto& templates = sa::Templates::Default();
    templates.Register(game::ProceduralTable::kTemplate, [](sa::World& world, sa::GameObject* parent) {
        sa::GameObject* o = world.CreateObject("ProceduralTable", parent);
        o->AddComponent<game::ProceduralTable>();
        return o;
    });
    templates.Register(game::ProceduralTable::kSlotTemplate, [](sa::World& world, sa::GameObject* parent) {
        sa::GameObject* o = world.CreateObject("PTAdd", parent);
        Sprite(o, "table_add", 3);
        o->AddComponent<sa::BoxCollider2D>()->SetSize({kTableSprite.x, kTableSprite.y});
        o->AddComponent<game::WorldButton>();
        // The add sign pops in a little when it first shows.
        auto* pop = o->AddComponent<game::DialogAnimation>();
        pop->mOffset = 0.05f;
        pop->initialOffset = 0.1f;
        auto* slot = o->AddComponent<game::TSlot>();
        slot->slotScale = kHalf;
        slot->addSprite = "table_add";
        slot->lockedSprite = "table_add_locked";
        return o;
    });
    // The price button and level over a locked slot.
    templates.Register(
        game::TSlot::kPriceTemplate, [](sa::World&, sa::GameObject* parent) -> sa::GameObject* {
            // The button is laid out inside a parent, so without one nothing is made and the
            // caller gets null.
            if (!parent) return nullptr;
            sa::GameObject* o = MakeRect(parent, "Price", anchor::kBottomLeft, {0.f, 0.f}, {300.f, 196.f});
            // Anchored to the parent's lower left corner but pivoted at its middle, so a position
            // given from that corner is where the button's centre lands.
            o->GetComponent<sa::RectTransform>()->SetPivot(anchor::kCenter);
            sa::GameObject* buy = MakeRect(o, "Buy", anchor::kBottom, {0.f, 0.f}, {300.f, 132.f});
            AddImage(buy, sa::Color::White(), "button_primary", 80.f)->SetRaycastTarget(true);
            buy->AddComponent<game::PressButton>()->pressedChildY = -8.f;
            AddLabel(MakeFill(buy, "Text"), "", type::kButton, palette::kSpaceDeep, true);
            // The level line (60) and the button (132) together take 192 of the 196 in height,
            // leaving a gap of 4 between them.
            AddLabel(MakeRect(o, "Level", anchor::kTop, {0.f, 0.f}, {300.f, 60.f}), "", type::kBody,
                     palette::kXp, true);
            return o;
        });
    // A table's progress widget: child 1 is the frame holding the bar.
    templates.Register("PTStatus", [ui](sa::World&, sa::GameObject* parent) -> sa::GameObject* {
        sa::GameObject* place = parent ? parent : ui;
        sa::GameObject* o = MakeRect(place, "PTStatus", anchor::kBottomLeft, {0.f, 0.f}, {240.f, 64.f});
        o->GetComponent<sa::RectTransform>()->SetPivot(anchor::kCenter);
        o->AddComponent<game::ScreenRectOverWorld>();
        // Has no size and no picture: it holds the place of child 0, so that the frame stays child
        // 1. Removing it would shift the frame's index.
        MakeRect(o, "Icon", anchor::kLeft, {0.f, 0.f}, {0.f, 0.f});
        sa::GameObject* frame = MakeFill(o, "Frame");
        AddImage(frame, sa::Color::White(), "table_bar_frame", 24.f)->SetRaycastTarget(false);
        sa::GameObject* bar = MakeFill(frame, "Bar", 14.f);
        bar->AddComponent<sa::Bar>()->SetFillColor(palette::kXp);
        return o;
    });
    // The table's own screen layer: it shows while the table does and goes with it.
    templates.Register("TableCanvas", [](sa::World& world, sa::GameObject* parent) {
        sa::GameObject* o = world.CreateObject("TableCanvas", parent);
        o->AddComponent<sa::RectTransform>();
        o->AddComponent<sa::Canvas>()->SetSortingOrder(5);
        // The details button hides what the layer holds: each part shrinks away, then hides.
        auto* details = o->AddComponent<game::ActionOnDetailSwitch>();
        details->disableChildren = true;
        details->shrinkChildrenAnimation = true;
        return o;
    });
    // The strip under a table: energy draw, upgrade levels, experience per discovery. Row i holds its
    // icon, then (child 1) its label.
    templates.Register("TableDetails", [](sa::World& world, sa::GameObject* parent) {
        sa::GameObject* o = world.CreateObject("TableDetails", parent);
        auto* rt = o->AddComponent<sa::RectTransform>();
        rt->SetAnchors(anchor::kBottomLeft, anchor::kBottomLeft);
        rt->SetSizeDelta(kDetailsSize);
        // Centred under the desk: the strip's top sits below the table's centre.
        rt->SetPivot({0.5f, 1.f + kDetailsBelow / kDetailsSize.y});
        AddImage(o, sa::Color::Hex(0x0B1026, 0.72f), "panel", 24.f);
        o->AddComponent<game::ScreenRectOverWorld>();
        struct Row {
            const char* name;
            const char* icon;
            float x, width;
            sa::Color color;
        };
        // Each x is shifted by 4 when the row is made, so the rows span 4 to 76, 78 to 348 and 348
        // to 414 of the strip's 420. Widening one means moving those after it.
        const Row rows[] = {{"Energy", "icon_energy", 0.f, 72.f, palette::kEnergy},
                            {"Upgrades", nullptr, 74.f, 270.f, palette::kText},
                            {"Experience", "icon_xp", 344.f, 66.f, palette::kXp}};
        for (const Row& r : rows) {
            sa::GameObject* row = MakeRect(o, r.name, anchor::kLeft, {r.x + 4.f, 0.f}, {r.width, 44.f});
            // Made even for a row without a picture, then with width 0, so that the label is child
            // 1 in each row.
            sa::GameObject* icon = MakeRect(row, "Icon", anchor::kLeft, {0.f, 0.f}, {r.icon ? 30.f : 0.f, 30.f});
            if (r.icon) AddImage(icon, sa::Color::White(), r.icon);
            // The icon's 30 and a gap of 2. The energy value is left with 72 - 32 = 40, while the
            // upgrades text has its full 270 and is centred in it.
            const float left = r.icon ? 32.f : 0.f;
            AddLabel(MakeRect(row, "Value", anchor::kLeft, {left, 0.f}, {r.width - left, 44.f}), "", type::kSmall - 6.f,
                     r.color, true, r.icon ? sa::UiAlign::MiddleLeft : sa::UiAlign::MiddleCenter);
        }
        // Only shown: a tap on it reaches what lies beneath (a bubble of the table below, the table).
        for (sa::Graphic* g : o->GetComponentsInChildren<sa::Graphic>(true)) g->SetRaycastTarget(false);
        o->AddComponent<game::TableProperties>();
        o->AddComponent<game::ShrinkAnimation>();
        return o;
    });
    // The figure a production table makes each cycle (coins, popularity), over the desk's top edge.
    templates.Register("TableFigure", [](sa::World& world, sa::GameObject* parent) {
        sa::GameObject* o = world.CreateObject("TableFigure", parent);
        auto* rt = o->AddComponent<sa::RectTransform>();
        rt->SetAnchors(anchor::kBottomLeft, anchor::kBottomLeft);
        rt->SetSizeDelta(kFigureSize);
        // Turns the two offsets into a pivot. Across, 0.5 - 130 / 150 is about -0.37, which puts
        // the box's left edge 55 right of the placed point and its middle at 130. Upwards, 6 / 52
        // is about 0.12, which puts the bottom edge 6 below the point.
        rt->SetPivot({0.5f - kFigureRight / kFigureSize.x, -kFigureAbove / kFigureSize.y});
        AddImage(o, sa::Color::Hex(0x0B1026, 0.72f), "panel", 24.f);
        o->AddComponent<game::ScreenRectOverWorld>();
        AddLabel(MakeFill(o, "Value", 4.f), "", type::kSmall - 4.f, palette::kText, true);
        // Has to follow the image and the label, as it changes only the graphics that exist by
        // now.
        for (sa::Graphic* g : o->GetComponentsInChildren<sa::Graphic>(true)) g->SetRaycastTarget(false);
        o->AddComponent<game::ShrinkAnimation>();
        return o;
    });
    // A meteor bursts over the defence table that shot it.
    templates.Register(game::TAntiAsteroid::kShotEffect, [](sa::World& world, sa::GameObject* parent) {
        sa::GameObject* o = world.CreateObject(game::TAntiAsteroid::kShotEffect, parent);
        // The picture is a child with its own offset, so whoever places the effect can move the
        // root and keep the burst above the desk.
        Sprite(world.CreateObject("Picture", o), "table_fx_shot", 8)->gameObject().transform().SetLocalPosition(
            {1.8f, 2.2f, 0.f});
        // The effect may be gone before the timer fires, for instance together with its table; the
        // handle then gives null and there is nothing left to destroy. The world is captured by
        // reference, so it must outlive the timer.
        sa::Handle<sa::GameObject> self = o->handle();
        game::Interval::Start(
            [self, &world](game::Interval& timer) {
                if (sa::GameObject* fx = self.get()) world.Destroy(fx);
                // Stops on the first tick, whether or not the effect was still there, so the timer
                // runs just once.
                timer.StopTickAndDestroy();
            },
            0.6f);
        return o;
    });
    // A found discovery rises over its table for a moment.
    for (const char* effect : {"PlanetDiscovery", "GalaxyDiscovery"}) {
        // The pointer is captured by value, so each of the two templates keeps its own name after
        // the loop has moved on.
        templates.Register(effect, [effect](sa::World& world, sa::GameObject* parent) {
            sa::GameObject* o = world.CreateObject(effect, parent);
            // Compared as std::string, because == on two char pointers would compare addresses and
            // not the text.
            Sprite(world.CreateObject("Picture", o),
                   std::string(effect) == "GalaxyDiscovery" ? "table_icon_galaxy" : "table_fx_asteroid", 8);
            sa::Handle<sa::GameObject> self = o->handle();
            game::Interval::Start(
                [self, &world](game::Interval& timer) {
                    if (sa::GameObject* fx = self.get()) world.Destroy(fx);
                    timer.StopTickAndDestroy();
                },
                1.f);
            return o;
        });
    }
}

// Places one department's grid. A missing interior, "Slots" or "Slot1" is logged and skips just
// this department; the others still get theirs. The interiors must therefore be built before this
// part runs.
void BuildGrid(sa::World& world, const GridTerms& terms) {
    const std::string path = std::string(terms.code) + "Department/Slots";
    sa::GameObject* slots = nullptr;
    if (sa::GameObject* interior = world.FindObject(std::string(terms.code) + "Department"))
        slots = interior->Find("Slots");
    sa::GameObject* first = slots ? slots->Find("Slot1") : nullptr;
    if (!first) {
        sa::Log::Warning("TableSlots: no " + path + "/Slot1");
        return;
    }
    sa::GameObject* tables = world.CreateObject("Tables", slots);
    // "Tables" has the same parent as "Slot1", so copying the local position puts the grid's
    // origin on the first place, from where the column and row steps count.
    tables->transform().SetLocalPosition(first->transform().localPosition());
    auto* grid = tables->AddComponent<game::ProceduralTableGrid>();
    grid->ids = grid->lineage = terms.ids;
    grid->rows = kRows;
    grid->colunms = kColumns;
    grid->xOffset = kColumnStep;
    grid->yOffset = kRowStep;
    grid->beginPrice = terms.beginPrice;
    // The level of a department's rows starts at the level that opens the department.
    for (const AgencyDepartment& d : kAgencyDepartments)
        if (std::string(d.code) == terms.code && d.level > 1) {
            // One level per row: a department that opens at level 5 gets 5, 6 and 7. The list has
            // three entries to match kRows, so change them together. A department that opens at
            // level 1 keeps the grid's own levels.
            grid->useManualLevels = true;
            grid->manualLevelsPerRow = {d.level, d.level + 1, d.level + 2};
        }
}

}  // namespace

// Registers the templates and table kinds, then builds the grids. The kind names are the strings
// the shop passes as tableRes, so a kind renamed here must be renamed in the shop's offers too.
void BuildTableSlots(sa::World& world) {
    sa::GameObject* ui = MakeCanvas(world, "TableSlotsUi", 5);
    ui->AddComponent<game::MultiTag>()->tags = {"TimersPlace"};
    RegisterSlotTemplates(ui);
    RegisterKind<game::TAsteroidFinder>("TAsteroidFinder", "table_asteroid");
    RegisterKind<game::TPlanetFinder>("TPlanetFinder", "table_planet");
    RegisterKind<game::TGalaxyFinder>("TGalaxyFinder", "table_galaxy");
    RegisterKind<game::TCryptoCurrencyMiner>("TCryptoCurrencyMiner", "table_miner");
    RegisterKind<game::TPromoter>("TPromoter", "table_promoter");
    RegisterKind<game::TAutoSeller>("TAutoSeller", "table_seller");
    RegisterKind<game::TEnergizer>("TEnergizer", "table_energizer");
    // The dressing has no captures, which lets it convert to the plain function pointer that
    // RegisterKind takes.
    RegisterKind<game::TAntiAsteroid>("TAntiAsteroid", "table_defense", [](sa::World& w, sa::GameObject* o) {
        // The sign over the desk while the agency has no meteor-defence service.
        sa::GameObject* sign = w.CreateObject("RequireService", o);
        Sprite(sign, "table_need_service", 6)->gameObject().transform().SetLocalPosition({2.6f, 2.4f, 0.f});
        sign->transform().SetLocalScale({1.f, 1.f, 1.f});
        // Hands the sign to the table's component, which needs this handle to reach it.
        o->GetComponent<game::TAntiAsteroid>()->requireService = sign->handle();
    });
    RegisterKind<game::TAlienDecryptor>("TAlienDecryptor", "table_decryptor");
    auto& sprites = sa::SpriteLibrary::Default();
    // Gives two sprites a second name. "table_fx_asteroid" and "table_energy_no" have to be in the
    // library by now, since Get is called here and not when the picture is shown.
    sprites.Add("sprite_asteroid_0", sprites.Get("table_fx_asteroid"));
    sprites.Add("energy_icon_no", sprites.Get("table_energy_no"));
    for (const GridTerms& terms : kGrids) BuildGrid(world, terms);
}

namespace {
// Registers the builder during static initialisation. The 5 added to kWorld sorts it after parts
// registered at kWorld itself.
const bool kRegistered = MainSceneParts::Add({"TableSlots", order::kWorld + 5, BuildTableSlots});
}  // namespace

}  // namespace scenes
