/*
 * Keeps one physics world in step with the objects of a World. Colliders and rigidbodies attach
 * themselves and get a key, which the physics carries as user data and Lookup turns back into a
 * component. Each fixed step forms waiting joints, pushes transforms changed by code into the
 * physics, simulates, writes the results back and only then calls the contact handlers. The
 * records in bodies_ remember the last known pose, which is how a move made by code is told from
 * one made by the physics.
 */
#include "engine/world2d/PhysicsSystem.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/ObjectLayers.h"
#include "engine/world2d/Collider2D.h"
#include "engine/world2d/FixedJoint2D.h"
#include "engine/world2d/ICollisionHandler.h"
#include "engine/world2d/Rigidbody2D.h"

namespace sa {

namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.f;

// Keyed by world; a dead world's entry has expired (the system went with the world's hooks), so a
// new world at the same address gets a new system.
std::unordered_map<World*, std::weak_ptr<PhysicsSystem>>& Systems() {
    static std::unordered_map<World*, std::weak_ptr<PhysicsSystem>> systems;
    return systems;
}

// Sizes are built from absolute scales, so flipping an object from scale 1 to -1 is no change and
// causes no rebuild.
Vec2 Abs(Vec2 v) {
    return {std::fabs(v.x), std::fabs(v.y)};
}

}  // namespace

// Never creates a system, which suits callers that only clean up. The returned pointer stays valid
// as long as the world's hook holds the system.
PhysicsSystem* PhysicsSystem::Find(World& world) {
    auto& systems = Systems();
    auto it = systems.find(&world);
    if (it == systems.end()) return nullptr;
    if (auto alive = it->second.lock()) return alive.get();
    systems.erase(it);
    return nullptr;
}

PhysicsSystem& PhysicsSystem::Of(World& world) {
    if (PhysicsSystem* found = Find(world)) return *found;
    // Must be owned by a shared_ptr, because attaching hands out weak_from_this(). The map holds
    // only a weak pointer and does not keep the system alive.
    auto system = std::make_shared<PhysicsSystem>(world);
    Systems()[&world] = system;
    // The hook owns the system: it is destroyed with the world's hooks, after the world's objects.
    world.AddHook(World::Phase::FixedStep, [system](float dt) { system->Step(dt); });
    return *system;
}

PhysicsSystem::PhysicsSystem(World& world) : world_(world) {
    for (int layer = 0; layer < static_cast<int>(layerFilters_.size()); ++layer) {
        // The layers are folded onto 16 category bits, so layers 1 and 17 start with the same one.
        layerFilters_[static_cast<size_t>(layer)] = CollisionFilter::Solid(CollisionFilter::Bit(layer & 15));
    }
    // Contacts are only collected while the physics runs. Handlers may destroy bodies or move
    // objects, so Step calls them after the simulation has finished.
    physics_.AddContactListener([this](const ContactEvent& e) { pending_.push_back(e); });
}

PhysicsSystem::~PhysicsSystem() = default;

void PhysicsSystem::SetLayerFilter(int layer, CollisionFilter filter) {
    if (layer < 0 || layer >= static_cast<int>(layerFilters_.size()))
        throw std::out_of_range("PhysicsSystem::SetLayerFilter: layer out of [0, 31]");
    layerFilters_[static_cast<size_t>(layer)] = filter;
    for (auto& r : bodies_) {
        GameObject* o = r.object.get();
        if (!o) continue;
        for (Collider2D* c : o->GetComponents<Collider2D>()) {
            // Compares the layer the fixture was built with, not the object's present one; a layer
            // changed since then is picked up by SyncTransforms.
            if (c->body_ == r.id && c->builtLayer_ == layer)
                physics_.SetFixtureFilter(r.id, c->fixture_, filter);
        }
    }
}

CollisionFilter PhysicsSystem::LayerFilter(int layer) const {
    // Reading is lenient where SetLayerFilter throws: a layer out of range gets the filter of
    // layer 0.
    if (layer < 0 || layer >= static_cast<int>(layerFilters_.size())) return layerFilters_[0];
    return layerFilters_[static_cast<size_t>(layer)];
}

// The result can also match layers outside the mask that share a category bit, so callers must
// check the layer itself, as CollidersAt does.
uint16_t PhysicsSystem::CategoriesOfLayers(uint32_t layerMask) const {
    uint16_t categories = 0;
    for (size_t layer = 0; layer < layerFilters_.size(); ++layer) {
        if (layerMask & (uint32_t{1} << layer)) categories |= layerFilters_[layer].category;
    }
    return categories;
}

std::vector<Collider2D*> PhysicsSystem::CollidersAt(Vec2 point, uint32_t layerMask) {
    // Objects moved by code since the last step must be found where they are now.
    SyncTransforms();
    struct Found {
        Collider2D* collider;
        float z;
        uint64_t objectId;
        uint64_t key;
    };
    std::vector<Found> found;
    for (const PointHit& hit : physics_.QueryPoint(point, CategoriesOfLayers(layerMask))) {
        auto* c = dynamic_cast<Collider2D*>(Lookup(hit.fixtureUserData));
        if (!c || !c->isActiveAndEnabled() || c->gameObject().destroyed()) continue;
        // Layers share categories (32 layers, 16 bits): check the layer itself too.
        if ((layerMask & ObjectLayers::Bit(c->gameObject().layer())) == 0) continue;
        found.push_back({c, c->transform().position().z, c->gameObject().id(), c->key_});
    }
    // Smallest z first. On equal z the higher object id wins, then the higher key, which is the
    // collider attached last; a rebuilt collider gets a new key and moves ahead of its siblings.
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        if (a.z != b.z) return a.z < b.z;
        if (a.objectId != b.objectId) return a.objectId > b.objectId;
        return a.key > b.key;
    });
    std::vector<Collider2D*> out;
    out.reserve(found.size());
    for (const auto& f : found) out.push_back(f.collider);
    return out;
}

void PhysicsSystem::Step(float dt) {
    // The list is taken out first because TryConnect may queue the same joint again. That entry
    // goes into the fresh list and waits for the next step, and the loop never walks a list that
    // is growing.
    auto joints = std::move(waitingJoints_);
    waitingJoints_.clear();
    for (auto& ref : joints) {
        if (FixedJoint2D* j = ref.get()) world_.Guard(j, "TryConnect", [&] { j->TryConnect(); });
    }
    SyncTransforms();
    // Handlers get only the contacts of the simulation below, not any gathered before it.
    pending_.clear();
    physics_.Step(dt);
    // Comes before the handlers so that they see the positions reached in this step.
    WriteBack();
    // Taken out for the same reason as the joints: a handler's changes may add new events during
    // the loop.
    auto events = std::move(pending_);
    pending_.clear();
    for (const auto& e : events) Dispatch(e);
}

// Carries position, angle, layer and scale from the objects to the physics. A moved object is
// placed directly at its new pose.
void PhysicsSystem::SyncTransforms() {
    std::vector<Handle<Collider2D>> rebuild;
    for (auto& r : bodies_) {
        GameObject* o = r.object.get();
        if (!o || r.dropped) continue;
        if (o->destroyed()) {
            // Marked for removal at the end of the frame: out of the simulation from now on.
            physics_.SetEnabled(r.id, false);
            // The record stays in the list, but this walk and WriteBack pass over it from now on.
            r.dropped = true;
            continue;
        }
        const Vec2 p = o->transform().position().xy();
        const float deg = o->transform().eulerZ();
        // Exact comparison works because WriteBack stores the pose as the transform reads it back.
        // With the physics' own values, rounding in the rotation would look like a move after each
        // step.
        if (p != r.position || deg != r.angleDeg) {
            physics_.SetTransform(r.id, p, deg * kDegToRad);
            r.position = p;
            r.angleDeg = deg;
        }
        const Vec2 scale = Abs(o->transform().lossyScale().xy());
        const auto sync = [&](Collider2D* c) {
            // Skips colliders of the object that are not in the physics or belong to another body.
            if (c->body_ != r.id) return;
            if (c->builtLayer_ != o->layer()) {
                c->builtLayer_ = o->layer();
                physics_.SetFixtureFilter(r.id, c->fixture_, LayerFilter(c->builtLayer_));
            }
            // A new layer needs only a new filter, but a new scale needs a new shape, so the
            // collider is put on the list to be rebuilt.
            if (scale != c->builtScale_) rebuild.emplace_back(c);
        };
        // A collider's own static body carries that collider alone: no search of the object.
        if (Collider2D* only = r.standalone.get()) {
            sync(only);
        } else {
            for (Collider2D* c : o->GetComponents<Collider2D>()) sync(c);
        }
    }
    // After the walk: rebuilding a lone collider replaces its body record.
    for (auto& ref : rebuild) {
        if (Collider2D* c = ref.get()) {
            DetachCollider(*c);
            AttachCollider(*c);
        }
    }
}

void PhysicsSystem::WriteBack() {
    for (auto& r : bodies_) {
        // Bodies made for a lone collider have no rigidbody and are static, so their objects are
        // never moved from here.
        if (r.dropped || !r.rigidbody) continue;
        GameObject* o = r.object.get();
        if (!o || physics_.GetType(r.id) == BodyType::Static || !physics_.IsEnabled(r.id)) continue;
        Transform& t = o->transform();
        const Vec2 p = physics_.GetPosition(r.id);
        // The physics knows no depth, so the object keeps its own z.
        t.SetPosition({p.x, p.y, t.position().z});
        t.SetRotation(Quat::FromZDegrees(physics_.GetAngle(r.id) / kDegToRad));
        // Remember what the transform reads now, so only code's later moves count as moves.
        r.position = t.position().xy();
        r.angleDeg = t.eulerZ();
    }
}

// Calls the handlers on the object of the event's self side only. Everything is looked up again by
// key, because the events were collected before any handler ran.
void PhysicsSystem::Dispatch(const ContactEvent& e) {
    // An earlier handler may have removed either side.
    if (!physics_.IsAlive(e.self.body) || !physics_.IsAlive(e.other.body)) return;
    Component* selfOwner = Lookup(e.self.userData);
    Component* otherOwner = Lookup(e.other.userData);
    if (!selfOwner || !otherOwner) return;
    Handle<GameObject> self = selfOwner->gameObject().handle();
    GameObject& other = otherOwner->gameObject();
    if (self->destroyed() || other.destroyed()) return;

    // Nor a collider that left the physics world (its key is dropped then).
    auto* ownCollider = dynamic_cast<Collider2D*>(Lookup(e.self.fixtureUserData));
    auto* otherCollider = dynamic_cast<Collider2D*>(Lookup(e.other.fixtureUserData));
    if (!ownCollider || !otherCollider) return;

    Collision2D collision;
    collision.gameObject = other.handle();
    collision.collider = Handle<Collider2D>(otherCollider);
    // The owner of a body is either its Rigidbody2D or, for a static body of its own, the
    // collider. In the second case the cast gives null and the handle reads as missing.
    collision.rigidbody = Handle<Rigidbody2D>(dynamic_cast<Rigidbody2D*>(otherOwner));
    collision.ownCollider = Handle<Collider2D>(ownCollider);
    const bool trigger = e.self.sensor || e.other.sensor;
    const bool enter = e.phase == ContactPhase::Begin;

    // Collected before the first call, since a handler may add or remove components and so change
    // the list being walked. The handles show which of them still exist.
    std::vector<std::pair<Handle<Component>, ICollisionHandler*>> handlers;
    for (const auto& c : self->components()) {
        if (auto* h = dynamic_cast<ICollisionHandler*>(c.get()))
            handlers.emplace_back(Handle<Component>(c.get()), h);
    }
    for (auto& entry : handlers) {
        Component* c = entry.first.get();
        // A named pointer, not a structured binding: not every compiler lets a lambda capture those.
        ICollisionHandler* h = entry.second;
        // Checked again for each handler, because the one before may have disabled this component
        // or destroyed the object.
        if (!c || !c->isActiveAndEnabled() || !self || self->destroyed()) continue;
        const char* name = trigger ? (enter ? "OnTriggerEnter2D" : "OnTriggerStay2D")
                                   : (enter ? "OnCollisionEnter2D" : "OnCollisionStay2D");
        world_.Guard(c, name, [&] {
            if (trigger) {
                enter ? h->OnTriggerEnter2D(collision) : h->OnTriggerStay2D(collision);
            } else {
                enter ? h->OnCollisionEnter2D(collision) : h->OnCollisionStay2D(collision);
            }
        });
    }
}

uint64_t PhysicsSystem::NewKey(Component& c) {
    // The counter only rises, so an old key still held by the physics finds nothing rather than a
    // different component.
    const uint64_t key = nextKey_++;
    keys_[key] = Handle<Component>(&c);
    return key;
}

// Null means either that the key was dropped on detaching or that the component itself is gone.
Component* PhysicsSystem::Lookup(uint64_t key) const {
    auto it = keys_.find(key);
    return it == keys_.end() ? nullptr : it->second.get();
}

// The pointer is good only until bodies_ next changes.
PhysicsSystem::BodyRecord* PhysicsSystem::Record(BodyId id) {
    for (auto& r : bodies_) {
        if (r.id == id) return &r;
    }
    return nullptr;
}

void PhysicsSystem::RemoveRecord(BodyId id) {
    bodies_.erase(
        std::remove_if(bodies_.begin(), bodies_.end(), [&](const BodyRecord& r) { return r.id == id; }),
        bodies_.end());
}

void PhysicsSystem::QueueJoint(FixedJoint2D& joint) {
    for (const auto& ref : waitingJoints_) {
        // One entry per joint, so it is tried once in a step however often it asks.
        if (ref.get() == &joint) return;
    }
    waitingJoints_.emplace_back(&joint);
}

void PhysicsSystem::AttachBody(Rigidbody2D& rb) {
    if (rb.inPhysics()) return;
    GameObject& o = rb.gameObject();
    const Transform& t = o.transform();
    BodyDef def = rb.def_;
    // Fixtures come from the object's colliders at the end of this method, not from the stored
    // definition.
    def.fixtures.clear();
    def.position = t.position().xy();
    def.angle = t.eulerZ() * kDegToRad;
    def.enabled = rb.def_.enabled && !o.destroyed();
    rb.key_ = NewKey(rb);
    def.userData = rb.key_;
    // Must be set before the colliders are attached below: AttachCollider puts them on this body
    // only if the rigidbody counts as being in the physics.
    rb.body_ = physics_.CreateBody(def);
    rb.system_ = weak_from_this();
    BodyRecord r;
    r.key = rb.key_;
    r.id = rb.body_;
    r.object = o.handle();
    r.rigidbody = Handle<Rigidbody2D>(&rb);
    r.position = def.position;
    r.angleDeg = t.eulerZ();
    bodies_.push_back(std::move(r));
    // Colliders already there leave their lone static bodies and ride on this one.
    for (Collider2D* c : o.GetComponents<Collider2D>()) {
        if (!c->isActiveAndEnabled()) continue;
        // AttachCollider ignores a collider that is already attached, so it has to be taken off
        // its old body first.
        DetachCollider(*c);
        AttachCollider(*c);
    }
}

void PhysicsSystem::DetachBody(Rigidbody2D& rb) {
    if (!rb.inPhysics()) return;
    const BodyId id = rb.body_;
    GameObject& o = rb.gameObject();
    // Kept for when it joins again.
    rb.def_.linearVelocity = physics_.GetLinearVelocity(id);
    rb.def_.angularVelocity = physics_.GetAngularVelocity(id);
    // The list is fetched once and used twice: to clear the colliders on this body and, at the
    // end, to attach them again.
    const auto colliders = o.GetComponents<Collider2D>();
    for (Collider2D* c : colliders) {
        if (c->body_ != id) continue;
        keys_.erase(c->key_);
        c->key_ = 0;
        c->body_ = {};
        // The fixture needs no retiring here, since it goes with the body destroyed below.
        c->fixture_ = -1;
    }
    physics_.DestroyBody(id);  // its joints go with it
    RemoveRecord(id);
    keys_.erase(rb.key_);
    rb.key_ = 0;
    // Cleared before the colliders attach again; otherwise AttachCollider would add them to the
    // body just destroyed.
    rb.body_ = {};
    // On an object that stays, its colliders stand alone again.
    if (!o.activeInHierarchy() || o.destroyed()) return;
    for (Collider2D* c : colliders) {
        if (c->isActiveAndEnabled()) AttachCollider(*c);
    }
}

void PhysicsSystem::AttachCollider(Collider2D& c) {
    if (c.inPhysics()) return;
    GameObject& o = c.gameObject();
    c.system_ = weak_from_this();
    c.key_ = NewKey(c);
    Rigidbody2D* rb = o.GetComponent<Rigidbody2D>();
    // A rigidbody that has not joined yet does not count. The collider gets a static body for now,
    // and AttachBody moves it over later.
    if (rb && rb->inPhysics()) {
        AddFixture(c, rb->body_);
        return;
    }
    const Transform& t = o.transform();
    BodyDef def;
    def.type = BodyType::Static;
    def.position = t.position().xy();
    def.angle = t.eulerZ() * kDegToRad;
    def.enabled = !o.destroyed();
    def.userData = c.key_;
    const BodyId id = physics_.CreateBody(def);
    BodyRecord r;
    r.key = c.key_;
    r.id = id;
    r.object = o.handle();
    r.standalone = Handle<Collider2D>(&c);
    r.position = def.position;
    r.angleDeg = t.eulerZ();
    // Recorded before the fixture is added, so that AddFixture can find the record and undo it
    // when the shape is refused.
    bodies_.push_back(std::move(r));
    AddFixture(c, id);
}

void PhysicsSystem::DetachCollider(Collider2D& c) {
    if (!c.inPhysics()) return;
    const BodyRecord* r = Record(c.body_);
    // A body made for this collider alone is destroyed with it. A shared body must stay, so there
    // only the fixture is switched off.
    if (r && r->standalone.get() == &c) {
        physics_.DestroyBody(c.body_);
        RemoveRecord(c.body_);
    } else {
        RetireFixture(c);
    }
    // Dropping the key makes contacts still waiting in this step find no collider, and Dispatch
    // skips them.
    keys_.erase(c.key_);
    c.key_ = 0;
    c.body_ = {};
    c.fixture_ = -1;
}

// Leaves the collider either fully attached or fully out. The key must already be set, as it goes
// into the fixture.
void PhysicsSystem::AddFixture(Collider2D& c, BodyId body) {
    const GameObject& o = c.gameObject();
    const Vec2 scale = Abs(o.transform().lossyScale().xy());
    FixtureDef f;
    f.shape = c.MakeShape(scale);
    f.sensor = c.isTrigger_;
    f.friction = c.friction_;
    f.filter = LayerFilter(o.layer());
    f.userData = c.key_;
    try {
        c.fixture_ = physics_.AddFixture(body, f);
    } catch (...) {
        // A shape the physics refuses (not finite): leave the collider out rather than half in.
        if (const BodyRecord* r = Record(body); r && r->standalone.get() == &c) {
            physics_.DestroyBody(body);
            RemoveRecord(body);
        }
        keys_.erase(c.key_);
        c.key_ = 0;
        throw;
    }
    // Set only after success: body_ is what inPhysics() tests. The scale and layer kept here are
    // what SyncTransforms compares later.
    c.body_ = body;
    c.builtScale_ = scale;
    c.builtLayer_ = o.layer();
}

// The retired fixture stays on the body until that is destroyed, and a collider attached again
// gets a new one.
void PhysicsSystem::RetireFixture(Collider2D& c) {
    if (!physics_.IsAlive(c.body_) || c.fixture_ < 0) return;
    // The adapter cannot remove a fixture: switch it off and make it a sensor, so it holds no mass.
    physics_.SetFixtureEnabled(c.body_, c.fixture_, false);
    physics_.SetFixtureSensor(c.body_, c.fixture_, true);
}

}  // namespace sa
