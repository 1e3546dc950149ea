// The planet explorer table of the extraplanetary floor: its desk, the strip over it with the planets
// robots work on, its ore catalogue with their pictures and the ore that rises when one is mined.
#include <string>

#include "engine/core/Templates.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/world2d/BoxCollider2D.h"
#include "game/core/startup/Interval.h"
#include "game/core/translation/TextTranslater.h"
#include "game/presentation/buttons/PressButton.h"
#include "game/presentation/buttons/WorldButton.h"
#include "game/presentation/visibility/FollowScreenInWorld.h"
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
    sa::GameObject* planets = MakeRect(o, "Planets", anchor::kLeft, {6.f, 0.f}, {230.f, kEntrySide});
    auto* row = planets->AddComponent<sa::HorizontalLayout>();
    row->spacing = 6.f;
    sa::Label* none = AddLabel(MakeRect(o, "NoRobots", anchor::kLeft, {8.f, 0.f}, {260.f, 64.f}),
                               "No robots on a planet yet", type::kSmall - 8.f, palette::kTextSecondary, false,
                               sa::UiAlign::MiddleLeft);
    none->gameObject().AddComponent<game::TextTranslater>();
    sa::Label* warn = AddLabel(MakeRect(o, "Warn", anchor::kRight, {-8.f, 0.f}, {150.f, 64.f}), "Pick a planet",
                               type::kSmall - 6.f, palette::kMoney, true, sa::UiAlign::MiddleRight);
    warn->gameObject().AddComponent<game::TextTranslater>();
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

void BuildExplorerTable(sa::World&) {
    game::TableKinds::Default().Register("TPlanetExplorator", BuildTable);
    auto& templates = sa::Templates::Default();
    templates.Register(game::TPlanetExplorator::kPanelTemplate, BuildStrip);
    templates.Register(game::TPlanetExplorator::kEntryTemplate, BuildEntry);
    templates.Register(game::TPlanetExplorator::kOreEffect, BuildOreEffect);
}

// After the table slots, whose bare kinds this one dresses.
const bool kRegistered = MainSceneParts::Add({"ExplorerTable", order::kWorld + 6, BuildExplorerTable});

}  // namespace

}  // namespace scenes
