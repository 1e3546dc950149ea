// What the agency map tells about its places, over the buildings their own parts put there: each
// place's name under it, a builder's hoarding with the level it opens at over a place the agency has
// not reached yet, a "new" badge until the player first opens a place, and the meteor defence's dome
// over the services building once the agency owns it. The observatory, entered from the
// extraplanetary floor, gets its name there.
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/world2d/BoxCollider2D.h"
#include "game/agency/services/ServiceKeys.h"
#include "game/core/store/Player.h"
#include "game/core/translation/TextTranslater.h"
#include "game/presentation/PresentationKeys.h"
#include "game/presentation/buttons/WorldButton.h"
#include "game/presentation/camera/CanvasCameraSetter.h"
#include "game/presentation/visibility/DisableIfLevel.h"
#include "game/presentation/visibility/EnableIfNotUnlocked.h"
#include "game/presentation/visibility/EnableIfUnlocked.h"
#include "scenes/build/UiBuilder.h"
#include "scenes/build/WorldBuilder.h"
#include "scenes/main/MainSceneParts.h"
#include "scenes/main/MapPlaceSigns.h"

namespace scenes {

namespace {

// World units per canvas unit on the map's layers: about one reference pixel at the map's zoom.
constexpr float kCanvasUnit = 0.01f;
// A place's name sits on a plate across the foot of its building.
constexpr float kNameBelow = 1.2f;
constexpr sa::Vec2 kNamePlate{360.f, 44.f};
constexpr float kObservatoryNameBelow = 0.9f;
constexpr sa::Vec2 kObservatoryPlate{240.f, 44.f};
// The hoarding covers the lower half of a 4.2 x 2.8 building, its sign plate in the middle.
constexpr sa::Vec2 kHoardingAt{0.f, -0.38f};
constexpr sa::Vec2 kSignTextAt{0.26f, -0.615f};
constexpr sa::Vec2 kSignText{182.f, 63.f};
constexpr sa::Vec2 kLockSize{4.2f, 2.8f};
// Under the hoarding's upper right corner, so a locked place shows it only once its lock falls away.
constexpr sa::Vec2 kBadgeAt{1.62f, -0.2f};
// Nearer the camera than the building, so a tap on a locked place reaches the lock.
constexpr float kLockZ = -0.5f;

sa::GameObject* WorldLayer(sa::World& world, const std::string& name, sa::GameObject* parent, sa::Vec3 at,
                           sa::Vec2 size) {
    sa::GameObject* o = world.CreateObject(name, parent);
    o->transform().SetPosition(at);
    o->transform().SetLocalScale({kCanvasUnit, kCanvasUnit, 1.f});
    o->AddComponent<sa::RectTransform>()->SetSizeDelta(size);
    auto* canvas = o->AddComponent<sa::Canvas>();
    canvas->SetMode(sa::Canvas::Mode::WorldSpace);
    canvas->SetSortingOrder(3);  // under every screen layer and the town's revenue card
    o->AddComponent<game::CanvasCameraSetter>();
    return o;
}

void BuildNames(sa::World& world, sa::GameObject* map) {
    sa::GameObject* layer = WorldLayer(world, "PlaceNames", map, {0.f, 0.f, 0.f}, {1080.f, 1920.f});
    for (const MapPlace& p : kMapPlaces) {
        const sa::Vec2 at{p.at.x / kCanvasUnit, (p.at.y - kNameBelow) / kCanvasUnit};
        sa::GameObject* plate = MakeRect(layer, p.object, anchor::kCenter, at, kNamePlate);
        plate->GetComponent<sa::RectTransform>()->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        AddImage(plate, palette::kSpaceDeep.WithAlpha(0.78f), "panel", 22.f)->SetRaycastTarget(false);
        sa::Label* name = AddLabel(MakeFill(plate, "Name", 4.f), p.name, type::kSmall, palette::kText, true);
        name->SetMinFontSize(26.f);
        name->gameObject().AddComponent<game::TextTranslater>();
    }
}

// The observatory is entered from the extraplanetary floor's dome: its name under the dome, on the
// floor's own layer.
void BuildObservatoryName(sa::World& world) {
    sa::GameObject* door = world.FindPath("ExtraplanetaryExplorationDepartment/ObservatoryDoor");
    if (!door) return;
    const sa::Vec3 at = door->transform().position() + sa::Vec3{0.f, -kObservatoryNameBelow, 0.f};
    sa::GameObject* layer = WorldLayer(world, "ObservatoryName", door->parent(), at, kObservatoryPlate);
    AddImage(layer, palette::kSpaceDeep.WithAlpha(0.78f), "panel", 22.f)->SetRaycastTarget(false);
    sa::Label* name = AddLabel(MakeFill(layer, "Name", 4.f), "Observatory", type::kSmall, palette::kText, true);
    name->SetMinFontSize(26.f);
    name->gameObject().AddComponent<game::TextTranslater>();
}

void BuildLock(sa::World& world, sa::GameObject* map, const MapPlace& p) {
    sa::GameObject* lock = world.CreateObject(std::string(p.object) + "Lock", map);
    lock->transform().SetPosition({p.at.x, p.at.y, kLockZ});
    lock->AddComponent<sa::BoxCollider2D>()->SetSize(kLockSize);
    // A world button, so a conversation's lock holds it like the building beneath.
    lock->AddComponent<game::WorldButton>()->onClick.AddListener(
        [] { game::Player::Warn("Reach the level on its sign to open this place."); });
    sa::GameObject* hoarding = world.CreateObject("Hoarding", lock);
    hoarding->transform().SetLocalPosition({kHoardingAt.x, kHoardingAt.y, 0.f});
    Sprite(hoarding, "map_lock", 4);
    sa::GameObject* sign = WorldLayer(world, "Sign", lock, {p.at.x + kSignTextAt.x, p.at.y + kSignTextAt.y, kLockZ},
                                      kSignText);
    sa::Label* text = AddLabel(MakeFill(sign, "Text"), "", type::kBody, palette::kMoney, true);
    text->gameObject().AddComponent<game::TextTranslater>();
    auto* rule = lock->AddComponent<game::DisableIfLevel>();
    rule->level = p.level;
    rule->label = sa::Handle<sa::Label>(text);
}

void BuildBadge(sa::World& world, sa::GameObject* map, sa::GameObject* rules, const MapPlace& p) {
    sa::GameObject* place = map->Find(p.object);
    auto* button = place ? place->GetComponent<game::WorldButton>() : nullptr;
    if (!button) {
        sa::Log::Warning(std::string("Map signs: no place ") + p.object + " on the agency map");
        return;
    }
    sa::GameObject* badge = world.CreateObject(std::string(p.object) + "Badge", map);
    badge->transform().SetPosition({p.at.x + kBadgeAt.x, p.at.y + kBadgeAt.y, 0.f});
    Sprite(badge, "map_badge_new", 3);
    badge->SetActive(false);
    const std::string flag = game::PresentationKeys::PlaceOpenedFlag(p.object);
    auto* shown = rules->AddComponent<game::EnableIfNotUnlocked>();
    shown->key = flag;
    shown->obj = badge->handle();
    button->onClick.AddListener([flag, ref = badge->handle()] {
        game::Player::UnlockItem(flag);
        if (sa::GameObject* b = ref.get()) b->SetActive(false);
    });
}

void BuildDefenceDome(sa::World& world, sa::GameObject* map, sa::GameObject* rules) {
    const MapPlace* services = FindMapPlace("Services");
    if (!services) return;
    sa::GameObject* dome = world.CreateObject("DefenceDome", map);
    dome->transform().SetPosition({services->at.x, services->at.y + 0.1f, 0.f});
    Sprite(dome, "map_defence_shield", 3);
    dome->SetActive(false);
    auto* shown = rules->AddComponent<game::EnableIfUnlocked>();
    shown->key = game::ServiceKeys::kMeteorDefenseService;
    shown->obj = dome->handle();
}

void BuildMapPlaceSigns(sa::World& world) {
    sa::GameObject* map = world.FindPath("AgencyMap");
    if (!map) return;
    // The flag rules stay on an object shown with the map; they show the badges and the dome.
    sa::GameObject* rules = world.CreateObject("PlaceSigns", map);
    BuildNames(world, map);
    for (const MapPlace& p : kMapPlaces) {
        if (p.level > 1) BuildLock(world, map, p);
        BuildBadge(world, map, rules, p);
    }
    BuildDefenceDome(world, map, rules);
    BuildObservatoryName(world);
}

// After every place's own part has put its building on the map.
const bool kRegistered = MainSceneParts::Add({"MapPlaceSigns", order::kPanels + 10, BuildMapPlaceSigns});

}  // namespace

const MapPlace* FindMapPlace(std::string_view object) {
    for (const MapPlace& p : kMapPlaces)
        if (object == p.object) return &p;
    return nullptr;
}

}  // namespace scenes
