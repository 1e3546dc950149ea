/*
 * Turns pointer events into moves of the rocket and its parts while not flying. A press takes a
 * fresh layout of the parts, finds what is under the finger and starts a drag in BuilderDrag. Drag
 * events only store a point; once a frame ApplyDrag lets BuilderDrag change the layout and copies
 * the result to the scene objects. Release ends the drag, puts the holder back and destroys the
 * carrier. The layout and its two id maps belong together: they are rebuilt at a press and shrink
 * together when a part is removed.
 */
#include "game/rockets/BuilderInputEvents.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/world2d/Collider2D.h"
#include "engine/world2d/PhysicsSystem.h"
#include "game/core/store/ManagerLookup.h"
#include "game/presentation/effects/SpriteBlink.h"
#include "game/rockets/RocketBuilder.h"
#include "game/rockets/RocketComponent.h"

namespace game {

namespace {
sa::Handle<BuilderInputEvents> remembered;
}  // namespace

BuilderInputEvents* BuilderInputEvents::GetBuilderInputEvents() {
    return FindManager(remembered);
}

sa::Vec3 BuilderInputEvents::FixObjectInGrid(sa::Vec3 point) const {
    return BuilderGrid(gridSizeX, gridSizeY).Snap(point);
}

void BuilderInputEvents::FixObjectInGrid(sa::GameObject& object) const {
    object.transform().SetPosition(FixObjectInGrid(object.transform().position()));
}

void BuilderInputEvents::OnEnable() {
    Listen();
}

// Called every frame as well as on enable, so an event system that appears later or replaces the
// old one is picked up. The handle check keeps this listener from being added again to the same
// one.
void BuilderInputEvents::Listen() {
    sa::EventSystem* events = sa::EventSystem::Get(world());
    if (!events || listeningTo_.get() == events) return;
    events->worldInput().AddListener(this);
    listeningTo_ = sa::Handle<sa::EventSystem>(events);
}

// Without a builder this reports build mode.
bool BuilderInputEvents::Flying() const {
    const RocketBuilder* builder = RocketBuilder::GetRocketBuilder();
    return builder && builder->playMode;
}

std::optional<sa::Vec3> BuilderInputEvents::ToWorld(sa::Vec2 screenPos) const {
    sa::Camera* camera = sa::Camera::Main(world());
    if (!camera) return std::nullopt;
    const sa::Vec3 p = camera->ScreenToWorld({screenPos.x, screenPos.y, 0.f});
    return sa::Vec3{p.x, p.y, 0.f};
}

void BuilderInputEvents::TakeLayout() {
    // Assigned in place because drag_ holds a reference to this very object.
    layout_ = RocketLayout(BuilderGrid(gridSizeX, gridSizeY));
    byLayoutId_.clear();
    layoutIdOfPart_.clear();
    sa::GameObject* holder = rocketParent.get();
    // Layout positions are relative to the holder: a part at x 3 with the holder at x 1 is stored
    // at 2. Without a holder the origin is zero.
    const sa::Vec3 origin = holder ? holder->transform().position() : sa::Vec3{};
    const RocketBuilder* builder = RocketBuilder::GetRocketBuilder();
    if (!builder) return;
    for (RocketComponent* part : builder->Parts()) {
        const int id = layout_.Add(part->transform().position() - origin);
        // The layout snaps; a part stands on the grid already, so this keeps it where it is.
        layout_.SetPosition(id, part->transform().position() - origin);
        byLayoutId_[id] = sa::Handle<RocketComponent>(part);
        layoutIdOfPart_[part->id()] = id;
    }
}

void BuilderInputEvents::Begin(sa::Vec3 worldPoint, BuilderDrag::Hit hit) {
    if (!drag_.Press(worldPoint, hit, Flying())) return;
    holding = true;
    pointerEventDataDown = worldPoint;
    pointerEventDataDrag.reset();
    // A press on some other collider is held until release but moves nothing, so it gets no
    // carrier.
    if (drag_.dragging() == BuilderDrag::Dragging::None) return;
    oldParent = rocketParent.get() && rocketParent->parent() ? rocketParent->parent()->handle() : sa::Handle<sa::GameObject>();
    sa::GameObject* carrier = world().CreateObject("DragParent", oldParent.get());
    carrier->transform().SetPosition(*drag_.carrier());
    dragParent = carrier->handle();
    if (drag_.dragging() == BuilderDrag::Dragging::Part) {
        RocketComponent* part = byLayoutId_[hit.partId].get();
        draggingComponent = sa::Handle<RocketComponent>(part);
        if (part) StartBlink(*part);
    }
}

void BuilderInputEvents::Press(sa::Vec3 worldPoint) {
    if (Flying() || holding) return;
    TakeLayout();
    BuilderDrag::Hit hit;
    // Only the first collider counts, as the loop ends after one pass. The part is looked up
    // through the parents, so a collider on a child object still drags its part.
    for (sa::Collider2D* collider : sa::PhysicsSystem::Of(world()).CollidersAt({worldPoint.x, worldPoint.y})) {
        auto* part = collider->gameObject().GetComponentInParent<RocketComponent>();
        hit.what = part ? BuilderDrag::Hit::What::Part : BuilderDrag::Hit::What::OtherCollider;
        if (part) hit.partId = layoutIdOfPart_.count(part->id()) ? layoutIdOfPart_[part->id()] : 0;
        // An id of 0 marks a part that is not in the layout just taken. It is held like any other
        // collider, so the press does not fall through to dragging the whole rocket.
        if (part && hit.partId == 0) hit.what = BuilderDrag::Hit::What::OtherCollider;
        break;
    }
    Begin(worldPoint, hit);
}

// Needs no collider search because the part is given. A part that the builder does not list starts
// no drag, and holding stays false.
void BuilderInputEvents::PressOnPart(RocketComponent& part, sa::Vec3 worldPoint) {
    if (Flying() || holding) return;
    TakeLayout();
    const auto it = layoutIdOfPart_.find(part.id());
    if (it == layoutIdOfPart_.end()) return;
    Begin(worldPoint, {BuilderDrag::Hit::What::Part, it->second});
}

void BuilderInputEvents::DragTo(sa::Vec3 worldPoint) {
    if (!holding) return;
    pointerEventDataDrag = worldPoint;
    drag_.Drag(worldPoint);
}

void BuilderInputEvents::Apply() {
    const sa::Vec3 finger = drag_.axisPlus();
    if (sa::GameObject* marker = axisPlus.get()) marker->transform().SetPosition(finger);
    if (sa::GameObject* carrier = dragParent.get())
        if (const auto at = drag_.carrier()) carrier->transform().SetPosition(*at);
    sa::GameObject* holder = rocketParent.get();
    if (!holder) return;
    // Takes the rocket's own drag offset back out to get the holder's home, which layout positions
    // are relative to: a holder at 3.5 with an offset of 1.5 gives 2.
    const sa::Vec3 origin = holder->transform().position() - layout_.holder();
    if (drag_.dragging() == BuilderDrag::Dragging::Part) {
        RocketComponent* part = draggingComponent.get();
        const auto id = part ? layoutIdOfPart_.find(part->id()) : layoutIdOfPart_.end();
        if (part && id != layoutIdOfPart_.end())
            if (const auto at = layout_.Position(id->second)) {
                // Only x and y come from the layout; z stays as the scene has it.
                const float z = part->transform().position().z;
                part->transform().SetPosition({origin.x + at->x, origin.y + at->y, z});
            }
    }
}

void BuilderInputEvents::Update(float) {
    Listen();
    ApplyDrag();
}

void BuilderInputEvents::ApplyDrag() {
    if (!holding || !pointerEventDataDrag) return;
    sa::GameObject* holder = rocketParent.get();
    // Read before Frame changes it, so that only this frame's change is added: an offset going
    // from 0.5 to 1.5 moves the holder by 1.
    const sa::Vec3 before = layout_.holder();
    drag_.Frame();
    // The whole rocket moves with its holder, by whole cells.
    if (holder && drag_.dragging() == BuilderDrag::Dragging::Rocket)
        holder->transform().SetPosition(holder->transform().position() + (layout_.holder() - before));
    Apply();
}

void BuilderInputEvents::Release() {
    if (!holding) return;
    holding = false;
    // A press released without a drag ends where it began.
    pointerEventDataUp = pointerEventDataDrag ? pointerEventDataDrag : pointerEventDataDown;
    // The drag kind and the offset must be read before drag_.Release, which sets the kind to None
    // and settles the layout's holder.
    const bool rocket = drag_.dragging() == BuilderDrag::Dragging::Rocket;
    sa::GameObject* holder = rocketParent.get();
    const sa::Vec3 offset = layout_.holder();
    drag_.Release();
    pointerEventDataDrag.reset();
    if (rocket && holder) {
        // The holder goes home; its parts keep where the drag took them.
        const sa::Vec3 home = holder->transform().position() - offset;
        // The holder moves before the parts, since moving it afterwards would shift any part
        // parented to it.
        holder->transform().SetPosition(home);
        for (auto& [id, handle] : byLayoutId_)
            if (RocketComponent* part = handle.get())
                if (const auto at = layout_.Position(id)) {
                    const float z = part->transform().position().z;
                    part->transform().SetPosition({home.x + at->x, home.y + at->y, z});
                }
    }
    StopBlink(draggingComponent.get());
    draggingComponent = {};
    if (sa::GameObject* carrier = dragParent.get()) world().Destroy(carrier);
    dragParent = {};
}

// If this part is being dragged, the drag lets go of it but holding stays true; the later Release
// still destroys the carrier.
void BuilderInputEvents::PartRemoved(RocketComponent& part) {
    const auto it = layoutIdOfPart_.find(part.id());
    if (it == layoutIdOfPart_.end()) return;
    drag_.PartRemoved(it->second);
    layout_.Remove(it->second);
    byLayoutId_.erase(it->second);
    // Erased last, because the calls above read the layout id through this iterator.
    layoutIdOfPart_.erase(it);
    if (draggingComponent.get() == &part) draggingComponent = {};
}

// The blink component is added the first time a part needs it; StopBlink only disables it, so
// later drags reuse it.
void BuilderInputEvents::StartBlink(RocketComponent& part) {
    auto* blink = part.gameObject().GetComponent<SpriteBlink>();
    if (!blink) blink = part.gameObject().AddComponent<SpriteBlink>();
    blink->speed = 600.f;
    blink->min = 90.f;
    blink->SetEnabled(true);
}

void BuilderInputEvents::StopBlink(RocketComponent* part) {
    if (!part) return;
    if (auto* blink = part->gameObject().GetComponent<SpriteBlink>()) blink->SetEnabled(false);
    if (auto* sprite = part->gameObject().GetComponent<sa::SpriteRenderer>()) sprite->color = sa::Color::White();
}

void BuilderInputEvents::OnWorldPress(int touchId, sa::Vec2 screenPos) {
    // The first finger owns the surface until it lifts; presses by others are ignored meanwhile.
    if (!isActiveAndEnabled() || touch_) return;
    const auto point = ToWorld(screenPos);
    if (!point) return;
    // Set even when Press then refuses, as it does in flight. The same finger's release clears it,
    // and Release returns at once because nothing is held.
    touch_ = touchId;
    Press(*point);
}

void BuilderInputEvents::OnWorldDrag(int touchId, sa::Vec2 screenPos, sa::Vec2) {
    // An empty touch_ equals no id, so drags without an accepted press stop here too.
    if (touch_ != touchId) return;
    if (const auto point = ToWorld(screenPos)) DragTo(*point);
}

void BuilderInputEvents::OnWorldRelease(int touchId, sa::Vec2, sa::Vec2) {
    if (touch_ != touchId) return;
    touch_.reset();
    Release();
}

}  // namespace game
