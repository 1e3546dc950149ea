// The planet explorer table of the extraplanetary floor: its desk, the strip over it with the planets
// robots work on and the ore map's button, its ore catalogue with their pictures, the ore that rises
// when one is mined, and the ore map the explorers share.
#include <string>

#include "engine/core/Templates.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/VerticalLayout.h"
#include "engine/world2d/BoxCollider2D.h"
#include "game/core/startup/Interval.h"
#include "game/core/store/Player.h"
#include "game/core/translation/TextTranslater.h"
#include "game/presentation/buttons/PressButton.h"
#include "game/presentation/buttons/WorldButton.h"
#include "game/presentation/tags/MultiTag.h"
#include "game/presentation/tags/MultiTagManualCacher.h"
#include "game/presentation/visibility/FollowScreenInWorld.h"
#include "game/tables/exploration/OreMap.h"
#include "game/tables/exploration/TEXpSelectorButton.h"
#include "game/tables/exploration/TPlanetExplorator.h"
#include "game/tables/framework/TableKinds.h"
#include "game/tables/placement/ScreenRectOverWorld.h"
#include "scenes/build/UiBuilder.h"
#include "scenes/build/WorldBuilder.h"
#include "scenes/main/MainSceneParts.h"

namespace scenes {

namespace {

constexpr float kHalf = 0.5f;
constexpr sa::Vec2 kDeskSprite{7.2f, 5.2f};
constexpr sa::Vec2 kStripSize{420.f, 76.f};
constexpr float kEntrySide = 68.f;
// The ore map: a row per planet class, the class's two ores side by side.
constexpr float kMapWidth = 1016.f, kMapHeight = 1180.f, kMapRowWidth = 952.f, kMapRowHeight = 190.f;
constexpr float kClassColumn = 200.f, kOreCellWidth = 352.f;
constexpr const char* kClassNames[] = {"Class A", "Class B", "Class C", "Class D"};

sa::GameObject* BuildTable(sa::World& world, sa::GameObject* parent) {
    sa::GameObject* o = world.CreateObject("TPlanetExplorator", parent);
    Sprite(o, "table_explorer", 4);
    o->AddComponent<sa::BoxCollider2D>()->SetSize({kDeskSprite.x, kDeskSprite.y});
    o->AddComponent<game::WorldButton>();
    auto* table = o->AddComponent<game::TPlanetExplorator>();
    table->ores = game::TPlanetExplorator::DefaultOres();
    for (game::Ore& ore : table->ores) {
        const std::string sprite = "ore_" + ore.id;
        table->oreSprites.push_back(sprite);
        if (auto picture = sa::SpriteLibrary::Default().Get(sprite)) ore.sprite = picture->CopyPicture();
    }
    return o;
}

// Over the desk's top edge: the planets robots work on, or a note while there are none, and the call
// to pick one while the table has no target.
sa::GameObject* BuildStrip(sa::World& world, sa::GameObject* parent) {
    sa::GameObject* o = world.CreateObject(game::TPlanetExplorator::kPanelTemplate, parent);
    auto* rt = o->AddComponent<sa::RectTransform>();
    rt->SetAnchors(anchor::kBottomLeft, anchor::kBottomLeft);
    rt->SetSizeDelta(kStripSize);
    AddImage(o, sa::Color::Hex(0x0B1026, 0.72f), "panel", 24.f);
    o->AddComponent<game::ScreenRectOverWorld>();
    o->AddComponent<game::FollowScreenInWorld>()->offset = {0.f, 1.75f, 0.f};
    sa::GameObject* planets = MakeRect(o, "Planets", anchor::kLeft, {6.f, 0.f}, {216.f, kEntrySide});
    auto* row = planets->AddComponent<sa::HorizontalLayout>();
    row->spacing = 6.f;
    sa::Label* none = AddLabel(MakeRect(o, "NoRobots", anchor::kLeft, {8.f, 0.f}, {260.f, 64.f}),
                               "No robots on a planet yet", type::kSmall - 8.f, palette::kTextSecondary, false,
                               sa::UiAlign::MiddleLeft);
    none->gameObject().AddComponent<game::TextTranslater>();
    sa::Label* warn = AddLabel(MakeRect(o, "Warn", anchor::kRight, {-80.f, 0.f}, {140.f, 64.f}), "Pick a planet",
                               type::kSmall - 8.f, palette::kMoney, true, sa::UiAlign::MiddleRight);
    warn->gameObject().AddComponent<game::TextTranslater>();
    // The ore map's button; the table binds it when it takes the strip.
    sa::GameObject* map = MakeRect(o, "Map", anchor::kRight, {-6.f, 0.f}, {kEntrySide, kEntrySide});
    AddImage(map, sa::Color::White(), "icon_ore_map")->SetRaycastTarget(true);
    map->AddComponent<game::PressButton>()->pressedChildY = -4.f;
    return o;
}

// A planet robots work on; a tap makes it the table's target.
sa::GameObject* BuildEntry(sa::World& world, sa::GameObject* parent) {
    sa::GameObject* o = parent ? MakeRect(parent, "Planet", anchor::kLeft, {0.f, 0.f}, {kEntrySide, kEntrySide})
                               : world.CreateObject("Planet");
    sa::Image* frame = AddImage(o, sa::Color::White(), "ring", 32.f);
    frame->SetRaycastTarget(true);
    auto* press = o->AddComponent<game::PressButton>();
    press->pressedChildY = -4.f;
    sa::Image* picture =
        AddImage(MakeRect(o, "Picture", anchor::kCenter, {0.f, 0.f}, {kEntrySide - 12.f, kEntrySide - 12.f}),
                 sa::Color::White());
    auto* select = o->AddComponent<game::TEXpSelectorButton>();
    select->image = sa::Handle<sa::Image>(frame);
    select->picture = sa::Handle<sa::Image>(picture);
    select->button = sa::Handle<game::PressButton>(press);
    return o;
}

// A mined ore rises over its table for a moment.
sa::GameObject* BuildOreEffect(sa::World& world, sa::GameObject* parent) {
    sa::GameObject* o = world.CreateObject(game::TPlanetExplorator::kOreEffect, parent);
    sa::GameObject* picture = world.CreateObject("Picture", o);
    Sprite(picture, "ore_iron", 8);
    picture->transform().SetLocalPosition({1.4f, 1.8f, 0.f});
    sa::Handle<sa::GameObject> self = o->handle();
    game::Interval::Start(
        [self, &world](game::Interval& timer) {
            if (sa::GameObject* fx = self.get()) world.Destroy(fx);
            timer.StopTickAndDestroy();
        },
        1.f);
    return o;
}

sa::Label* Translated(sa::Label* label) {
    label->gameObject().AddComponent<game::TextTranslater>();
    return label;
}

// One ore of a class's row: its picture, name, the agency's stock and its price.
void AddOreCell(sa::GameObject* row, const game::Ore& ore, int column, game::OreMap* map) {
    sa::GameObject* cell = MakeRect(row, ore.id, anchor::kLeft,
                                    {kClassColumn + static_cast<float>(column) * (kOreCellWidth + 16.f), 0.f},
                                    {kOreCellWidth, kMapRowHeight - 24.f});
    AddImage(cell, sa::Color::Hex(0x0B1026, 0.55f), "panel", 40.f);
    AddImage(MakeRect(cell, "Picture", anchor::kLeft, {12.f, 0.f}, {104.f, 104.f}), sa::Color::White(),
             "ore_" + ore.id);
    Translated(AddLabel(MakeRect(cell, "Name", anchor::kTopLeft, {128.f, -12.f}, {212.f, 52.f}), ore.identifier,
                        type::kBody, palette::kText, true, sa::UiAlign::MiddleLeft));
    sa::Label* stock = AddLabel(MakeRect(cell, "Stock", anchor::kLeft, {128.f, -4.f}, {212.f, 44.f}), "",
                                type::kSmall, palette::kTextSecondary, false, sa::UiAlign::MiddleLeft);
    // A large stock shrinks the line rather than wrapping it over the price.
    stock->SetWrap(false);
    stock->SetBestFit(true);
    stock->SetMinFontSize(20.f);
    AddImage(MakeRect(cell, "MoneyIcon", anchor::kBottomLeft, {128.f, 14.f}, {40.f, 40.f}), sa::Color::White(),
             "icon_money");
    AddLabel(MakeRect(cell, "Price", anchor::kBottomLeft, {176.f, 12.f}, {164.f, 44.f}),
             game::Player::FormatNumber(ore.price), type::kSmall, palette::kMoney, true, sa::UiAlign::MiddleLeft);
    map->oreIds.push_back(ore.id);
    map->stockLabels.emplace_back(stock);
}

// Which class of planet gives which ores, what the agency holds of each and where robots work already;
// shown by any explorer's map button, one panel at a time.
void BuildOreMap(sa::World& world) {
    sa::GameObject* canvas = MakeCanvas(world, "OreMap", 52);
    sa::GameObject* safe = MakeFill(canvas, "SafeArea");
    safe->AddComponent<sa::SafeArea>();
    sa::GameObject* panel = MakeRect(safe, "Dialog", anchor::kBottom, {0.f, 226.f}, {kMapWidth, kMapHeight});
    AddPanel(panel);
    AddPopIn(panel);
    auto* map = panel->AddComponent<game::OreMap>();
    Translated(AddLabel(MakeRect(panel, "Title", anchor::kTop, {0.f, -28.f}, {900.f, 80.f}), "Ore map",
                        type::kHeading, palette::kText, true));
    Translated(AddLabel(MakeRect(panel, "Note", anchor::kTop, {0.f, -112.f}, {900.f, 56.f}),
                        "Robots mine the ores of their planet's class", type::kSmall, palette::kTextSecondary));
    sa::GameObject* list = MakeRect(panel, "Classes", anchor::kTop, {0.f, -184.f}, {kMapRowWidth, 0.f});
    auto* layout = list->AddComponent<sa::VerticalLayout>();
    layout->spacing = 16.f;
    layout->fitToContent = true;
    const std::vector<game::Ore> ores = game::TPlanetExplorator::DefaultOres();
    for (int c = 0; c < game::OreMap::kClasses; ++c) {
        sa::GameObject* row = MakeRect(list, "Class" + std::string(1, static_cast<char>('A' + c)), anchor::kTopLeft,
                                       {0.f, 0.f}, {kMapRowWidth, kMapRowHeight});
        AddImage(row, sa::Color::Hex(0x1B2A5C, 0.7f), "panel", 64.f);
        AddImage(MakeRect(row, "Planet", anchor::kTopLeft, {52.f, -10.f}, {96.f, 96.f}), sa::Color::White(),
                 game::StarEntity2::SpriteNameForClass(c, false));
        Translated(AddLabel(MakeRect(row, "Name", anchor::kTopLeft, {8.f, -106.f}, {kClassColumn - 16.f, 40.f}),
                            kClassNames[c], type::kSmall, palette::kText, true));
        sa::Label* robots =
            AddLabel(MakeRect(row, "Robots", anchor::kTopLeft, {8.f, -146.f}, {kClassColumn - 16.f, 36.f}),
                     "Robots here", type::kSmall - 2.f, palette::kXp, true);
        Translated(robots);
        map->robotMarks[static_cast<std::size_t>(c)] = robots->gameObject().handle();
        int column = 0;
        for (const game::Ore& ore : ores)
            if (ore.planetClass == c) AddOreCell(row, ore, column++, map);
    }
    game::PressButton* close =
        MakePressButton(panel, "Close", "Close", anchor::kBottom, {0.f, 28.f}, {360.f, 132.f}, false);
    Translated(close->gameObject().Find("Text")->GetComponent<sa::Label>());
    sa::Handle<sa::GameObject> self = panel->handle();
    close->onClick.AddListener([self] {
        if (sa::GameObject* p = self.get()) p->SetActive(false);
    });
    // Found by the tables' map button through the manual cache, which also reaches it while hidden.
    panel->AddComponent<game::MultiTag>()->tags = {game::TPlanetExplorator::kMapTag};
    if (auto* cache = world.FindObjectOfType<game::MultiTagManualCacher>(true))
        cache->multiTags.emplace_back(panel->GetComponent<game::MultiTag>());
    panel->SetActive(false);
    GuardPanel(panel, "OreMapDialog");
}

void BuildExplorerTable(sa::World&) {
    game::TableKinds::Default().Register("TPlanetExplorator", BuildTable);
    auto& templates = sa::Templates::Default();
    templates.Register(game::TPlanetExplorator::kPanelTemplate, BuildStrip);
    templates.Register(game::TPlanetExplorator::kEntryTemplate, BuildEntry);
    templates.Register(game::TPlanetExplorator::kOreEffect, BuildOreEffect);
}

// After the table slots, whose bare kinds this one dresses.
const bool kRegistered = MainSceneParts::Add({"ExplorerTable", order::kWorld + 6, BuildExplorerTable}) &&
                         MainSceneParts::Add({"OreMap", order::kPanels, BuildOreMap});

}  // namespace

}  // namespace scenes
