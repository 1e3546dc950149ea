#include "scenes/main/RocketParts.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/world2d/BoxCollider2D.h"
#include "engine/world2d/Rigidbody2D.h"
#include "game/presentation/audio/AudioSource.h"
#include "game/presentation/buttons/PressButton.h"
#include "game/presentation/tags/MultiTag.h"
#include "game/presentation/visibility/FollowScreenInWorld.h"
#include "game/rockets/PlaceComponentButton.h"
#include "game/rockets/QuestComponent.h"
#include "game/rockets/RocketComponent.h"
#include "game/rockets/RocketRemoveButton.h"
#include "game/rockets/RocketTrack.h"
#include "game/rockets/SetRocketModeAndDestroyTag.h"
#include "game/rockets/TankNetwork.h"
#include "game/rockets/TurbineForce.h"
#include "game/tables/placement/ScreenRectOverWorld.h"
#include "scenes/build/UiBuilder.h"

namespace scenes {

namespace {

// Part sprites are 200 px for one 0.5-unit cell: a quarter of their size on the world's 100 px a unit.
constexpr float kPartScale = 0.25f;
constexpr float kCell = 0.5f;
// A part's shape is a little smaller than its cell: the physics keeps a thin skin round every shape,
// and neighbours whose skins overlapped would push apart in the first step of a flight, welding the
// rocket bent (and a bent rocket turns by itself under thrust). At this size neighbours' skins just
// meet: they touch, so they weld, and nothing pushes them.
constexpr float kShape = 0.485f;

sa::SpriteRenderer* Sprite(sa::GameObject* o, const char* name, int order) {
    auto* r = o->AddComponent<sa::SpriteRenderer>();
    r->SetSprite(name);
    r->sortingOrder = order;
    return r;
}

sa::GameObject* MakePart(sa::World& world, sa::GameObject* parent, const RocketPartKind& kind) {
    sa::GameObject* part = world.CreateObject(kind.name, parent);
    part->transform().SetLocalScale({kPartScale, kPartScale, 1.f});
    Sprite(part, kind.sprite, 10);
    auto* body = part->AddComponent<sa::Rigidbody2D>();
    body->SetBodyType(sa::BodyType::Static);
    body->SetMass(kind.mass);
    body->SetSpeedLimits(kRocketMaxSpeed, kRocketMaxSpin);
    body->SetAngularDamping(kRocketSpinDamping);
    part->AddComponent<sa::BoxCollider2D>()->SetSize({kShape / kPartScale, kShape / kPartScale});
    auto* tags = part->AddComponent<game::MultiTag>();
    auto* component = part->AddComponent<game::RocketComponent>();
    component->tank = kind.tank;
    if (kind.tank) {
        component->tankCapacity = kind.tankCapacity;
        part->AddComponent<game::TankNetwork>()->id = "tanks";
    }
    if (kind.force > 0.f) {
        sa::GameObject* fire = world.CreateObject("Fire", part);
        fire->transform().SetLocalPosition({0.f, -0.85f * kCell / kPartScale, 0.f});
        Sprite(fire, "rocket_flame", 9);
        fire->SetActive(false);
        sa::GameObject* sound = world.CreateObject("Sound", part);
        auto* source = sound->AddComponent<game::AudioSource>();
        source->clipName = "sound_engine";
        source->player.SetLoop(true);
        auto* engine = part->AddComponent<game::TurbineForce>();
        engine->force = kind.force;
        engine->fire = fire->handle();
        engine->audioSource = sa::Handle<game::AudioSource>(source);
    }
    if (kind.goalTag) {
        tags->tags = {game::RocketComponent::kImportantPiece, kind.goalTag};
        const std::string goal = kind.goalTag;
        if (goal == game::RocketComponent::kQuest) {
            part->AddComponent<game::QuestComponent>();
        } else {
            auto* starter = part->AddComponent<game::SetRocketModeAndDestroyTag>();
            const bool satellite = goal == game::RocketComponent::kSatellite;
            starter->mode = satellite ? "Satellite" : "Planet";
            starter->targetTag = satellite ? "Planet" : "Satellite";
        }
        // The goal part leaves the flight's trail.
        auto* trail = part->AddComponent<game::RocketTrack>();
        trail->offset = 1.f;
        if (sa::GameObject* marks = world.FindPath("RocketBuilder/Flight/Trails")) trail->marksParent = marks->handle();
    }
    return part;
}

// A screen box kept over a world object.
sa::GameObject* Over(sa::GameObject* parent, const std::string& name, sa::Vec2 size, sa::Vec3 offset) {
    sa::GameObject* o = MakeRect(parent, name, anchor::kBottomLeft, {0.f, 0.f}, size);
    o->GetComponent<sa::RectTransform>()->SetPivot(anchor::kCenter);
    auto* follow = o->AddComponent<game::FollowScreenInWorld>();
    follow->offset = offset;
    follow->immediate = true;
    o->AddComponent<game::ScreenRectOverWorld>();
    return o;
}

}  // namespace

void RegisterRocketTemplates() {
    sa::Templates& templates = sa::Templates::Default();
    for (const RocketPartKind& kind : kRocketParts)
        templates.Register(std::string("RocketPart/") + kind.name,
                           [&kind](sa::World& w, sa::GameObject* parent) { return MakePart(w, parent, kind); });

    // The minimap's marker of a part: the minimap finds the rocket by its goal part, so it is bare.
    templates.Register(game::PlaceComponentButton::kMapMarker, [](sa::World& w, sa::GameObject* parent) {
        return w.CreateObject("MapRocketCircle", parent);
    });
    // The cross over a part's upper right corner.
    templates.Register("RemoveRocketComponent", [](sa::World&, sa::GameObject* parent) -> sa::GameObject* {
        if (!parent) return nullptr;
        sa::GameObject* o = Over(parent, "RemoveRocketComponent", {56.f, 56.f}, {0.42f, 0.42f, 0.f});
        AddImage(o, sa::Color::White(), "icon_remove")->SetRaycastTarget(true);
        o->AddComponent<game::PressButton>()->pressedChildY = 0.f;
        o->AddComponent<game::RocketRemoveButton>();
        return o;
    });
    // A tank's fuel, under the tank.
    templates.Register("RocketFuelText", [](sa::World&, sa::GameObject* parent) -> sa::GameObject* {
        if (!parent) return nullptr;
        sa::GameObject* o = Over(parent, "RocketFuelText", {400.f, 44.f}, {0.f, -0.36f, 0.f});
        sa::Label* label = AddLabel(o, "", type::kSmall - 2.f, palette::kEnergy, true);
        label->SetRaycastTarget(false);
        return o;
    });
    templates.Register("RocketTrackMark", [](sa::World& w, sa::GameObject* parent) {
        sa::GameObject* o = w.CreateObject("Mark", parent);
        o->transform().SetLocalScale({1.2f, 1.2f, 1.f});
        Sprite(o, "rocket_trail", 8);
        return o;
    });
    // Grid lines start where the grid puts them and run 20 units along: a 2-unit sprite stretched.
    for (const bool vertical : {false, true})
        templates.Register(vertical ? "RocketGridLineVertical" : "RocketGridLineHorizontal",
                           [vertical](sa::World& w, sa::GameObject* parent) {
                               sa::GameObject* o = w.CreateObject(vertical ? "LineV" : "LineH", parent);
                               sa::GameObject* line = w.CreateObject("Line", o);
                               line->transform().SetLocalPosition(
                                   vertical ? sa::Vec3{0.f, 10.f, 0.f} : sa::Vec3{10.f, 0.f, 0.f});
                               line->transform().SetLocalScale({10.f, 0.75f, 1.f});
                               if (vertical) line->transform().SetLocalEulerZ(90.f);
                               Sprite(line, "rocket_grid_line", 1);
                               return o;
                           });
}

}  // namespace scenes
