/*
 * Wraps a Box2D world behind generation-checked handles, adding speed caps and contact events.
 * Bodies and joints live in reusable slots of Impl, and the slot index stored in a Box2D object's
 * user data leads back from a callback to its slot. While Box2D has the world locked, changes to
 * its objects are queued; Step runs the queue once the solver returns, then caps speeds, then
 * tells the listeners. The world is unlocked by then, so what a listener changes takes effect at
 * once. Reads that need the Box2D body throw while its creation is still queued.
 */
#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/physics/PhysicsLimits.h"

namespace sa {

// The speed caps derived in PhysicsLimits.h hold only while these numbers match the library, so a
// Box2D build with other limits fails to compile here.
static_assert(kMaxTranslationPerStep == b2_maxTranslation, "PhysicsLimits.h out of step with Box2D");
// Compared with a tolerance because the two values of pi may be rounded differently. Both
// differences are tested since std::fabs is not constexpr before C++23.
static_assert(kMaxRotationPerStep - b2_maxRotation < 1e-6f && b2_maxRotation - kMaxRotationPerStep < 1e-6f,
              "PhysicsLimits.h out of step with Box2D");

namespace {

b2Vec2 ToB2(Vec2 v) {
    return b2Vec2(v.x, v.y);
}
Vec2 FromB2(const b2Vec2& v) {
    return Vec2{v.x, v.y};
}

b2BodyType ToB2(BodyType t) {
    switch (t) {
        case BodyType::Static:
            return b2_staticBody;
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Dynamic:
            return b2_dynamicBody;
    }
    // Reached only by a value outside the enumerators, which then gives a body that does not move.
    return b2_staticBody;
}

BodyType FromB2(b2BodyType t) {
    switch (t) {
        case b2_staticBody:
            return BodyType::Static;
        case b2_kinematicBody:
            return BodyType::Kinematic;
        case b2_dynamicBody:
            return BodyType::Dynamic;
    }
    return BodyType::Static;
}

bool Finite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

void ValidateShape(const Shape& shape) {
    if (const auto* box = std::get_if<BoxShape>(&shape)) {
        // Each test is a negated "greater than", so NaN fails along with zero and negative sizes.
        // Finite is still needed to refuse infinity, which does pass the first two tests.
        if (!(box->halfExtents.x > 0.f) || !(box->halfExtents.y > 0.f) || !Finite(box->halfExtents) ||
            !Finite(box->center) || !std::isfinite(box->angle))
            throw std::invalid_argument("PhysicsWorld: box half extents must be finite and > 0");
    } else {
        const auto& circle = std::get<CircleShape>(shape);
        if (!(circle.radius > 0.f) || !std::isfinite(circle.radius) || !Finite(circle.center))
            throw std::invalid_argument("PhysicsWorld: circle radius must be finite and > 0");
    }
}

// Infinity is allowed and means no cap. Zero is refused, which also lets HoldOne divide by the
// speed without a zero check: a speed above a positive cap cannot be zero.
void ValidateSpeedLimits(float linear, float angular) {
    if (!(linear > 0.f) || !(angular > 0.f))
        throw std::invalid_argument("PhysicsWorld: speed limits must be > 0 (infinity for none)");
}

void ValidateMass(float mass) {
    if (!(mass > 0.f) || !std::isfinite(mass))
        throw std::invalid_argument("PhysicsWorld: mass must be finite and > 0");
}

// Box2D lets a pair touch when each side's category is in the other's mask. Zero bits on one side
// make both tests fail, so disabling a fixture needs no change to its def, whose filter stays
// intact for when it is enabled again.
b2Filter ToB2Filter(const FixtureDef& def) {
    b2Filter f;
    if (def.enabled) {
        f.categoryBits = def.filter.category;
        f.maskBits = def.filter.mask;
    } else {  // a disabled fixture touches nothing
        f.categoryBits = 0;
        f.maskBits = 0;
    }
    // Group 0 leaves the decision to the category and mask bits; a nonzero group shared by two
    // fixtures would override them.
    f.groupIndex = 0;
    return f;
}

// Generation 0 is reserved for null handles, so the count wraps from 0xFFFFFFFF to 1.
uint32_t NextGeneration(uint32_t g) {
    ++g;
    return g == 0 ? 1 : g;
}

}  // namespace

// Holds all the state of a world and is itself the listener Box2D calls. Box2D and the queued
// lambdas keep its raw address, so an Impl must stay where it was allocated.
struct PhysicsWorld::Impl final : b2ContactListener, b2DestructionListener {
    // A fixture's place in BodySlot::fixtures is its public index and is also stored in the Box2D
    // fixture. Records are only appended while the body lives, so an index stays valid until the
    // body is destroyed.
    struct FixtureRecord {
        FixtureDef def;
        b2Fixture* fixture = nullptr;  // null until the body exists in Box2D
    };
    struct BodySlot {
        // Goes up when the slot is freed, which makes old handles stale. If a handle {3, 1} is
        // destroyed, slot 3 moves to generation 2 and its next body gets {3, 2}, which {3, 1} no
        // longer matches.
        uint32_t generation = 1;
        bool alive = false;
        b2Body* body = nullptr;  // null while creation is queued (locked world)
        // Slots are reused, so the index says nothing about age. The serial is never reused within
        // a world, and Bodies and QueryPoint sort by it.
        uint64_t serial = 0;     // creation order
        uint64_t userData = 0;
        float mass = 1.f;
        float maxLinearSpeed = std::numeric_limits<float>::infinity();
        float maxAngularSpeed = std::numeric_limits<float>::infinity();
        std::vector<FixtureRecord> fixtures;
        // Kept in step with the joint slots by Weld and ForgetJoint: a live joint is listed by
        // both of its bodies.
        std::vector<JointId> joints;
    };
    struct JointSlot {
        uint32_t generation = 1;
        bool alive = false;
        b2Joint* joint = nullptr;  // null while creation is queued
        BodyId a, b;
        // A world point, turned into local anchors only when the Box2D joint is made.
        Vec2 anchor;
    };
    struct PendingContact {
        ContactSide a, b;
    };
    struct Listener {
        uint32_t id;
        // Shared so that Deliver can hold the callable while it runs, even if the callback removes
        // its own listener.
        std::shared_ptr<ContactCallback> fn;
    };

    b2World world;
    std::vector<uint32_t> capRoots, capGroup;  // HoldSpeedLimits' scratch
    std::vector<std::pair<uint32_t, uint32_t>> capMembers;
    int velocityIterations = kDefaultVelocityIterations;
    int positionIterations = kDefaultPositionIterations;
    uint64_t steps = 0;
    uint64_t nextSerial = 1;

    std::vector<BodySlot> bodies;
    std::vector<uint32_t> freeBodies;
    size_t bodyCount = 0;
    std::vector<JointSlot> joints;
    std::vector<uint32_t> freeJoints;
    size_t jointCount = 0;

    // Changes asked for while the world was locked, run by Flush in the order they were made. The
    // order matters: a body's queued creation runs before later queued changes to that body.
    std::vector<std::function<void()>> deferred;
    // Filled by BeginContact during the solver step and handed to Dispatch afterwards. The sides
    // are copied values, so they stay readable even if a body is destroyed in between.
    std::vector<PendingContact> begins;
    std::vector<Listener> listeners;
    uint32_t nextListener = 1;
    bool dispatching = false;
    // Set when a listener is removed during dispatch; the emptied entry is erased only when
    // dispatch ends, so the indices Deliver is walking do not shift.
    bool listenersDirty = false;

    explicit Impl(Vec2 gravity) : world(ToB2(gravity)) {
        world.SetContactListener(this);
        world.SetDestructionListener(this);
        world.SetAllowSleeping(true);  // per body: BodyDef::sleepingAllowed
    }
    ~Impl() override {
        // The vectors are declared after the world and so are destroyed before it. Detaching first
        // means the world cannot call back into them while it is torn down.
        world.SetContactListener(nullptr);
        world.SetDestructionListener(nullptr);
    }

    bool Locked() const { return world.IsLocked(); }

    // --- handle lookup ---------------------------------------------------------------------------
    BodySlot* Find(BodyId id) {
        if (id.generation == 0 || id.index >= bodies.size()) return nullptr;
        BodySlot& s = bodies[id.index];
        // The generation test tells apart two bodies that used the same slot at different times;
        // alive alone would accept an old handle once the slot was taken again.
        return (s.alive && s.generation == id.generation) ? &s : nullptr;
    }
    const BodySlot* Find(BodyId id) const { return const_cast<Impl*>(this)->Find(id); }

    BodySlot& Live(BodyId id, const char* what) {
        BodySlot* s = Find(id);
        if (!s) throw PhysicsHandleError(std::string("PhysicsWorld::") + what + ": body is missing");
        return *s;
    }
    const BodySlot& Live(BodyId id, const char* what) const {
        return const_cast<Impl*>(this)->Live(id, what);
    }

    // For calls that need the real Box2D body. A handle made while the world is locked is already
    // alive but has no body until Flush, so this throws where Live would succeed.
    b2Body* Body(BodyId id, const char* what) const {
        const BodySlot& s = Live(id, what);
        if (!s.body)
            throw PhysicsHandleError(std::string("PhysicsWorld::") + what +
                                     ": body is queued until the step ends");
        return s.body;
    }

    JointSlot* Find(JointId id) {
        if (id.generation == 0 || id.index >= joints.size()) return nullptr;
        JointSlot& s = joints[id.index];
        return (s.alive && s.generation == id.generation) ? &s : nullptr;
    }
    const JointSlot* Find(JointId id) const { return const_cast<Impl*>(this)->Find(id); }

    const JointSlot& Live(JointId id, const char* what) const {
        const JointSlot* s = Find(id);
        if (!s) throw PhysicsHandleError(std::string("PhysicsWorld::") + what + ": joint is missing");
        return *s;
    }

    BodyId IdOf(uint32_t index) const { return BodyId{index, bodies[index].generation}; }

    const FixtureRecord& Fixture(BodyId id, int index, const char* what) const {
        const BodySlot& s = Live(id, what);
        if (index < 0 || static_cast<size_t>(index) >= s.fixtures.size())
            throw std::out_of_range(std::string("PhysicsWorld::") + what + ": fixture index out of range");
        return s.fixtures[static_cast<size_t>(index)];
    }

    // Runs `change` on the body now, or after the step when the world is locked. The handle is checked
    // at once; a queued change is skipped if the body is gone by then.
    template <class F>
    void Change(BodyId id, const char* what, F change) {
        // Looked up even when the change is queued, so a stale handle throws at the caller and not
        // later inside Flush.
        BodySlot& s = Live(id, what);
        if (Locked()) {
            // Captures the id and not the slot reference, because creating more bodies before the
            // flush can reallocate the vector. Looking the id up again also drops the change if
            // the body has died and its slot now belongs to another.
            deferred.push_back([this, id, change]() {
                if (BodySlot* q = Find(id); q && q->body) change(*q);
            });
            return;
        }
        if (!s.body)
            throw PhysicsHandleError(std::string("PhysicsWorld::") + what +
                                     ": body is queued until the step ends");
        change(s);
    }

    void Flush() {
        // Queued changes may queue nothing more (the world is unlocked now) but run strictly in order.
        for (size_t i = 0; i < deferred.size(); ++i) {
            // Moved out of the queue first, so the running function does not live inside the
            // vector it was queued in.
            auto fn = std::move(deferred[i]);
            fn();
        }
        deferred.clear();
    }

    // --- bodies ----------------------------------------------------------------------------------
    uint32_t AllocateBody() {
        uint32_t index;
        if (!freeBodies.empty()) {
            index = freeBodies.back();
            freeBodies.pop_back();
        } else {
            index = static_cast<uint32_t>(bodies.size());
            bodies.emplace_back();
        }
        // Taken after emplace_back, which may have moved the slots. The generation is left alone,
        // since FreeBody has already raised it. User data, mass and speed limits still hold the
        // previous body's values here, and CreateBody overwrites them.
        BodySlot& s = bodies[index];
        s.alive = true;
        s.body = nullptr;
        s.serial = nextSerial++;
        s.fixtures.clear();
        s.joints.clear();
        ++bodyCount;
        return index;
    }

    // With density 1, the mass Box2D computes for a shape equals its area.
    static float Area(const b2Shape& shape) {
        b2MassData md;
        shape.ComputeMass(&md, 1.f);
        return md.mass;
    }

    // Spreads the template mass over the fixtures' densities so Box2D's computed mass equals it.
    void ApplyMass(BodySlot& s) {
        if (!s.body) return;
        float solid = 0.f, all = 0.f;
        for (const auto& f : s.fixtures) {
            if (!f.fixture) continue;
            float a = Area(*f.fixture->GetShape());
            all += a;
            if (!f.def.sensor) solid += a;
        }
        const bool useAll = !(solid > 0.f);
        const float area = useAll ? all : solid;
        const float density = area > 0.f ? s.mass / area : 0.f;
        for (auto& f : s.fixtures) {
            if (!f.fixture) continue;
            f.fixture->SetDensity((useAll || !f.def.sensor) ? density : 0.f);
        }
        // SetDensity alone does not touch the body; this call makes Box2D sum the fixtures again.
        s.body->ResetMassData();
        // With no area to spread it over, the mass is set on the body directly. Zero inertia means
        // torque does not turn such a body.
        if (s.body->GetType() == b2_dynamicBody && !(area > 0.f)) {
            b2MassData md;
            md.mass = s.mass;
            md.center.SetZero();
            md.I = 0.f;
            s.body->SetMassData(&md);
        }
    }

    // Makes the Box2D fixture for each record that has none yet, so calling it twice does no harm.
    // A fixture added to a body whose creation is queued relies on this: Materialize makes it, and
    // the fixture's own queued call then finds nothing to do.
    void CreateMissingFixtures(BodySlot& s) {
        bool made = false;
        for (size_t i = 0; i < s.fixtures.size(); ++i) {
            auto& f = s.fixtures[i];
            if (f.fixture) continue;
            // Both shapes are declared outside the branches because fd.shape points at one of them
            // until CreateFixture, which copies it into the fixture.
            b2PolygonShape poly;
            b2CircleShape circle;
            b2FixtureDef fd;
            if (const auto* box = std::get_if<BoxShape>(&f.def.shape)) {
                poly.SetAsBox(box->halfExtents.x, box->halfExtents.y, ToB2(box->center), box->angle);
                fd.shape = &poly;
            } else {
                const auto& c = std::get<CircleShape>(f.def.shape);
                circle.m_radius = c.radius;
                circle.m_p = ToB2(c.center);
                fd.shape = &circle;
            }
            fd.friction = f.def.friction;
            fd.restitution = f.def.restitution;
            fd.density = 0.f;  // set by ApplyMass
            fd.isSensor = f.def.sensor;
            fd.filter = ToB2Filter(f.def);
            // Lets SideOf and QueryPoint find the record again from a Box2D fixture.
            fd.userData.pointer = static_cast<uintptr_t>(i);
            f.fixture = s.body->CreateFixture(&fd);
            made = true;
        }
        if (made) ApplyMass(s);
    }

    // Creates the Box2D body for a slot already filled by CreateBody. Fixtures come from the slot
    // and not from def, because a queued def has had its own list cleared and the slot may have
    // gained more since.
    void Materialize(uint32_t index, const BodyDef& def) {
        BodySlot& s = bodies[index];
        b2BodyDef bd;
        bd.type = ToB2(def.type);
        bd.position = ToB2(def.position);
        bd.angle = def.angle;
        bd.linearVelocity = ToB2(def.linearVelocity);
        bd.angularVelocity = def.angularVelocity;
        bd.linearDamping = def.linearDamping;
        bd.angularDamping = def.angularDamping;
        bd.allowSleep = def.sleepingAllowed;
        bd.awake = true;
        bd.fixedRotation = def.fixedRotation;
        bd.bullet = def.bullet;
        bd.enabled = def.enabled;
        bd.gravityScale = def.gravityScale;
        bd.userData.pointer = static_cast<uintptr_t>(index);
        s.body = world.CreateBody(&bd);
        CreateMissingFixtures(s);
        // Needed for a body without fixtures, since CreateMissingFixtures applies the mass only
        // when it made one.
        ApplyMass(s);
    }

    // Clears only the bookkeeping; DestroyBodyNow must already have removed the joints and the
    // Box2D body. Raising the generation here is what makes the outstanding handles stale.
    void FreeBody(uint32_t index) {
        BodySlot& s = bodies[index];
        s.alive = false;
        s.body = nullptr;
        s.fixtures.clear();
        s.joints.clear();
        s.generation = NextGeneration(s.generation);
        freeBodies.push_back(index);
        --bodyCount;
    }

    void DestroyBodyNow(BodyId id) {
        BodySlot* s = Find(id);
        // Two destroy calls may be queued for one body; the second finds a stale handle and stops
        // here.
        if (!s) return;
        // Copied because DestroyJointNow removes entries from the body's own list while the loop
        // runs.
        std::vector<JointId> js = s->joints;
        for (JointId j : js) DestroyJointNow(j);
        s = Find(id);  // (slots are stable; re-fetch for clarity)
        if (s->body) world.DestroyBody(s->body);
        FreeBody(id.index);
    }

    // --- joints ----------------------------------------------------------------------------------
    uint32_t AllocateJoint() {
        uint32_t index;
        if (!freeJoints.empty()) {
            index = freeJoints.back();
            freeJoints.pop_back();
        } else {
            index = static_cast<uint32_t>(joints.size());
            joints.emplace_back();
        }
        joints[index].alive = true;
        joints[index].joint = nullptr;
        ++jointCount;
        return index;
    }

    void MaterializeJoint(JointId id) {
        JointSlot* j = Find(id);
        // A joint destroyed before its queued creation ran is no longer found, so nothing is built
        // for it.
        if (!j || j->joint) return;
        BodySlot* a = Find(j->a);
        BodySlot* b = Find(j->b);
        if (!a || !b || !a->body || !b->body) return;
        b2WeldJointDef wd;
        // Takes the local anchors and the angle between the bodies from their poses at this
        // moment. For a queued weld that is the pose after the step, so the bodies are held as
        // they stand then and not as they stood when Weld was called.
        wd.Initialize(a->body, b->body, ToB2(j->anchor));
        // Zero stiffness makes Box2D treat the weld as rigid and not as an angular spring.
        wd.stiffness = 0.f;
        wd.damping = 0.f;
        // Welded bodies can still touch each other, subject to their filters, and then give
        // contact events like other pairs.
        wd.collideConnected = true;
        wd.userData.pointer = static_cast<uintptr_t>(id.index);
        j->joint = world.CreateJoint(&wd);
    }

    static void Unlist(std::vector<JointId>& list, JointId id) {
        list.erase(std::remove(list.begin(), list.end(), id), list.end());
    }

    // Bookkeeping only: drops the joint from both bodies' lists and frees the slot.
    void ForgetJoint(uint32_t index) {
        JointSlot& j = joints[index];
        // Built before the generation is raised; afterwards it would no longer equal the entries
        // in the bodies' lists.
        const JointId id{index, j.generation};
        if (BodySlot* a = Find(j.a)) Unlist(a->joints, id);
        if (BodySlot* b = Find(j.b)) Unlist(b->joints, id);
        j.alive = false;
        j.joint = nullptr;
        j.generation = NextGeneration(j.generation);
        freeJoints.push_back(index);
        --jointCount;
    }

    void DestroyJointNow(JointId id) {
        JointSlot* j = Find(id);
        if (!j) return;
        b2Joint* joint = j->joint;
        ForgetJoint(id.index);  // first, so SayGoodbye (not called for explicit destroys anyway) is moot
        if (joint) world.DestroyJoint(joint);
    }

    // --- Box2D callbacks -------------------------------------------------------------------------
    // Box2D destroys a body's joints with it; this adapter destroys them first, so this is a safety net.
    void SayGoodbye(b2Joint* joint) override {
        const auto index = static_cast<uint32_t>(joint->GetUserData().pointer);
        // Checking the pointer as well as the index keeps a reused slot from being freed on behalf
        // of an older joint.
        if (index < joints.size() && joints[index].alive && joints[index].joint == joint) ForgetJoint(index);
    }
    void SayGoodbye(b2Fixture*) override {}

    // Turns a Box2D fixture back into handles and user data through the indices stored at
    // creation. The category comes from the def, so it is the one the caller set and not the zero
    // bits Box2D holds for a disabled fixture.
    ContactSide SideOf(b2Fixture* f) const {
        const auto index = static_cast<uint32_t>(f->GetBody()->GetUserData().pointer);
        const auto fi = static_cast<size_t>(f->GetUserData().pointer);
        const BodySlot& s = bodies[index];
        ContactSide side;
        side.body = IdOf(index);
        side.userData = s.userData;
        side.fixtureIndex = static_cast<int>(fi);
        if (fi < s.fixtures.size()) {
            side.fixtureUserData = s.fixtures[fi].def.userData;
            side.category = s.fixtures[fi].def.filter.category;
        }
        side.sensor = f->IsSensor();
        return side;
    }

    void BeginContact(b2Contact* contact) override {
        // Only buffered: the world is locked here. Begins outside Step (none in Box2D 2.4) are ignored.
        if (!Locked()) return;
        begins.push_back({SideOf(contact->GetFixtureA()), SideOf(contact->GetFixtureB())});
    }
    void EndContact(b2Contact*) override {}

    // --- dispatch --------------------------------------------------------------------------------
    void Deliver(ContactPhase phase, const ContactSide& self, const ContactSide& other) {
        // Both sides are looked up by generation, so an event is also dropped when a dead body's
        // slot has since been given to a new one.
        if (!Find(self.body) || !Find(other.body)) return;  // destroyed by an earlier callback
        ContactEvent ev;
        ev.phase = phase;
        ev.self = self;
        ev.other = other;
        // The count is fixed before the first call, so a listener added by a callback does not
        // hear the event being delivered, only later ones.
        const size_t n = listeners.size();
        for (size_t i = 0; i < n && i < listeners.size(); ++i) {
            // Copied, not referenced: a callback may add a listener and reallocate the vector, or
            // remove itself, and the callable must outlive its own call.
            std::shared_ptr<ContactCallback> fn = listeners[i].fn;
            if (!fn) continue;
            (*fn)(ev);
            if (!Find(self.body) || !Find(other.body)) return;
        }
    }

    void Dispatch(std::vector<PendingContact>& beginEvents, std::vector<PendingContact>& stayEvents) {
        dispatching = true;
        // A guard object, so that an exception thrown by a callback still clears the flag and
        // erases the removed listeners. Without it, each later Step would be refused as nested.
        struct Guard {
            Impl* impl;
            ~Guard() {
                impl->dispatching = false;
                if (impl->listenersDirty) {
                    auto& l = impl->listeners;
                    l.erase(std::remove_if(l.begin(), l.end(), [](const Listener& x) { return !x.fn; }),
                            l.end());
                    impl->listenersDirty = false;
                }
            }
        } guard{this};
        // All begins go out before any stay, and each pair is told once from either side, so a
        // listener hears of a new pair's start before its first stay.
        for (const auto& c : beginEvents) {
            Deliver(ContactPhase::Begin, c.a, c.b);
            Deliver(ContactPhase::Begin, c.b, c.a);
        }
        for (const auto& c : stayEvents) {
            Deliver(ContactPhase::Stay, c.a, c.b);
            Deliver(ContactPhase::Stay, c.b, c.a);
        }
    }

    // After the step, so every read and every contact callback sees capped motion. Bodies welded
    // together are held as one: capping each member's own spin would leave the group's turn in its
    // members' orbits round their common centre, where the joints feed it back every step, so the
    // group would turn on at its full speed. A group moves and turns at most as fast as the strictest
    // caps of its members; only its motion as a whole is reduced, what moves inside it is kept.
    // For the same reason a group's turn dies away with the weakest angular damping of its members,
    // as a lone body's does with its own.
    void HoldSpeedLimits(float dt) {
        const size_t n = bodies.size();
        // Scratch kept between steps: a step makes no allocation once the world has its size.
        std::vector<uint32_t>& root = capRoots;
        root.resize(n);
        // Union-find over body slots: each starts as its own root and welds merge them. Welds 1-2
        // and 2-3 give root[1] = 2, then root[2] = 3, so all three resolve to 3. Unused slots stay
        // alone and are filtered out by moving.
        for (uint32_t i = 0; i < n; ++i) root[i] = i;
        // Shortens the chain as it climbs, pointing each visited entry at its grandparent, so long
        // rows of welded bodies stay cheap to look up.
        const auto find = [&root](uint32_t i) {
            while (root[i] != i) i = root[i] = root[root[i]];
            return i;
        };
        // Static and kinematic bodies are neither capped nor used to link groups. Two parts welded
        // to the same static body therefore count as separate, not as one group.
        const auto moving = [this](uint32_t i) {
            const BodySlot& s = bodies[i];
            return s.alive && s.body && s.body->GetType() == b2_dynamicBody;
        };
        bool welded = false;
        for (const JointSlot& j : joints) {
            if (!j.alive || !j.joint || !moving(j.a.index) || !moving(j.b.index)) continue;
            root[find(j.a.index)] = find(j.b.index);
            welded = true;
        }
        // Without a weld between dynamic bodies there is nothing to group, so the sorting is
        // skipped.
        if (!welded) {
            for (uint32_t i = 0; i < n; ++i)
                if (moving(i)) HoldOne(bodies[i]);
            return;
        }
        // Members of a group side by side, the group's root first in each.
        std::vector<std::pair<uint32_t, uint32_t>>& members = capMembers;
        members.clear();
        for (uint32_t i = 0; i < n; ++i)
            if (moving(i)) members.emplace_back(find(i), i);
        // Sorting by root first puts each group in one unbroken run, which the loop below cuts out
        // by comparing roots.
        std::sort(members.begin(), members.end());
        std::vector<uint32_t>& group = capGroup;
        for (size_t k = 0; k < members.size();) {
            group.clear();
            const uint32_t r = members[k].first;
            for (; k < members.size() && members[k].first == r; ++k) group.push_back(members[k].second);
            if (group.size() == 1)
                HoldOne(bodies[group.front()]);
            else
                HoldGroup(group, dt);
        }
    }

    // Scales the velocity without changing its direction: (30, 40) has speed 50, so a cap of 10
    // multiplies it by 0.2 and gives (6, 8). An infinite cap never passes the comparison, so an
    // uncapped body is not written to.
    static void HoldOne(BodySlot& s) {
        const b2Vec2 v = s.body->GetLinearVelocity();
        const float speed = v.Length();
        if (speed > s.maxLinearSpeed) s.body->SetLinearVelocity((s.maxLinearSpeed / speed) * v);
        const float w = s.body->GetAngularVelocity();
        if (std::fabs(w) > s.maxAngularSpeed) s.body->SetAngularVelocity(std::copysign(s.maxAngularSpeed, w));
    }

    // Treats the group as one rigid body: works out its centre, drift and turn, decides how much
    // of each to remove, and applies that same change to the members. Needs dynamic bodies that
    // exist in Box2D, which HoldSpeedLimits ensures.
    void HoldGroup(const std::vector<uint32_t>& group, float dt) {
        // The three minimums start at infinity so that the first member sets them. One member with
        // no damping brings the group's damping to 0.
        float maxSpeed = std::numeric_limits<float>::infinity(), maxSpin = maxSpeed, damping = maxSpeed;
        double m = 0.0, cx = 0.0, cy = 0.0, px = 0.0, py = 0.0;
        for (uint32_t i : group) {
            const BodySlot& s = bodies[i];
            maxSpeed = std::min(maxSpeed, s.maxLinearSpeed);
            maxSpin = std::min(maxSpin, s.maxAngularSpeed);
            damping = std::min(damping, s.body->GetAngularDamping());
            const double mi = s.body->GetMass();
            const b2Vec2 c = s.body->GetWorldCenter(), v = s.body->GetLinearVelocity();
            m += mi;
            cx += mi * c.x;
            cy += mi * c.y;
            px += mi * v.x;
            py += mi * v.y;
        }
        // Leaves early when there is no mass to divide by, or when neither a cap nor damping could
        // change anything.
        if (!(m > 0.0) || (std::isinf(maxSpeed) && std::isinf(maxSpin) && !(damping > 0.f))) return;
        cx /= m;
        cy /= m;
        const double vx = px / m, vy = py / m;
        // The group's turn: its angular momentum about its centre over its inertia there.
        double momentum = 0.0, inertia = 0.0;
        for (uint32_t i : group) {
            const b2Body* b = bodies[i].body;
            const double mi = b->GetMass();
            const b2Vec2 c = b->GetWorldCenter(), v = b->GetLinearVelocity();
            const double rx = c.x - cx, ry = c.y - cy;
            const b2Vec2 local = b->GetLocalCenter();
            // Box2D gives inertia about the body's origin. Taking off mass times the squared
            // distance to the centre of mass leaves the body's inertia about that centre, which
            // the sums below need.
            const double own = b->GetInertia() - mi * (local.x * local.x + local.y * local.y);
            // A member adds its own spin plus its orbit round the group's centre, measured
            // relative to the group's drift. Two bodies of mass 1 and own inertia 0.5 at x = -1
            // and 1, with spin 3 and vy = -3 and 3, give momentum 9 and inertia 3, so the group
            // turns at 3.
            momentum += own * b->GetAngularVelocity() + mi * (rx * (v.y - vy) - ry * (v.x - vx));
            inertia += own + mi * (rx * rx + ry * ry);
        }
        const double w = inertia > 0.0 ? momentum / inertia : 0.0;
        const double speed = std::hypot(vx, vy);
        // The drift is compared with the strictest linear cap. For a drift of (30, 40) and a cap
        // of 10, scale is 0.2 and the change given to each member is (-24, -32).
        const double scale = speed > maxSpeed ? maxSpeed / speed : 1.0;
        const double dvx = vx * (scale - 1.0), dvy = vy * (scale - 1.0);
        // The same form Box2D uses for a single body's damping: with damping 5 and dt 0.02 the
        // divisor is 1.1, so a turn of 11 becomes 10. The cap is applied to the damped value.
        double turn = damping > 0.f ? w / (1.0 + static_cast<double>(dt) * damping) : w;
        if (std::fabs(turn) > maxSpin) turn = std::copysign(static_cast<double>(maxSpin), w);
        const double dw = turn - w;
        // Box2D's velocity setters wake a body when given a nonzero velocity, so a group that
        // needs no change is not written to.
        if (dvx == 0.0 && dvy == 0.0 && dw == 0.0) return;
        for (uint32_t i : group) {
            b2Body* b = bodies[i].body;
            const b2Vec2 c = b->GetWorldCenter(), v = b->GetLinearVelocity();
            const double rx = c.x - cx, ry = c.y - cy;
            // Changing the turn by dw about the centre shifts a member's velocity by (-dw * ry, dw
            // * rx). For dw = -2 and a member 3 above the centre, that is (6, 0). Changing spins
            // without this shift would leave the orbits at their old speed and the welds would
            // work against them.
            b->SetLinearVelocity(b2Vec2(static_cast<float>(v.x + dvx - dw * ry), static_cast<float>(v.y + dvy + dw * rx)));
            b->SetAngularVelocity(static_cast<float>(b->GetAngularVelocity() + dw));
        }
    }

    void Step(float dt) {
        // The world is unlocked while listeners run, so the lock test below would not stop a
        // nested step.
        if (dispatching)
            throw PhysicsHandleError("PhysicsWorld::Step: called from inside a contact callback");
        if (Locked()) throw PhysicsHandleError("PhysicsWorld::Step: world is locked");
        if (!(dt > 0.f) || !std::isfinite(dt))
            throw std::invalid_argument("PhysicsWorld::Step: dt must be > 0");
        begins.clear();
        world.Step(dt, velocityIterations, positionIterations);
        ++steps;
        // Comes before the speed caps so that queued velocity changes are capped too, and before
        // the stay events are gathered so that they reflect bodies destroyed by the queue.
        Flush();
        HoldSpeedLimits(dt);
        std::vector<PendingContact> beginEvents;
        // Takes the events out of the shared buffer, so nothing is left there if a listener
        // throws.
        beginEvents.swap(begins);
        if (listeners.empty()) return;
        std::vector<PendingContact> stayEvents;
        // The whole list is collected before any callback runs, because a callback that destroys a
        // body also frees contacts Box2D keeps in this list.
        for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
            if (!c->IsTouching() || !c->IsEnabled()) continue;
            stayEvents.push_back({SideOf(c->GetFixtureA()), SideOf(c->GetFixtureB())});
        }
        Dispatch(beginEvents, stayEvents);
    }
};

// ===== PhysicsWorld =================================================================================

PhysicsWorld::PhysicsWorld(Vec2 gravity) : impl_(std::make_unique<Impl>(gravity)) {}
// Defaulted here because destroying the unique_ptr needs the full definition of Impl.
PhysicsWorld::~PhysicsWorld() = default;
// Moving hands over the pointer and leaves the Impl where it is, so Box2D's listener pointers and
// queued lambdas stay valid. A moved-from world has no Impl and may only be destroyed or assigned
// to.
PhysicsWorld::PhysicsWorld(PhysicsWorld&&) noexcept = default;
PhysicsWorld& PhysicsWorld::operator=(PhysicsWorld&&) noexcept = default;

void PhysicsWorld::SetGravity(Vec2 gravity) {
    if (impl_->Locked()) {
        // Gravity belongs to no body, so it joins the queue directly and not through Change. It
        // captures the Impl and not this, which may be moved.
        impl_->deferred.push_back([m = impl_.get(), gravity] { m->world.SetGravity(ToB2(gravity)); });
        return;
    }
    impl_->world.SetGravity(ToB2(gravity));
}
Vec2 PhysicsWorld::GetGravity() const {
    return FromB2(impl_->world.GetGravity());
}

void PhysicsWorld::SetIterations(int velocityIterations, int positionIterations) {
    if (velocityIterations < 1 || positionIterations < 1)
        throw std::invalid_argument("PhysicsWorld::SetIterations: iterations must be >= 1");
    impl_->velocityIterations = velocityIterations;
    impl_->positionIterations = positionIterations;
}
int PhysicsWorld::VelocityIterations() const {
    return impl_->velocityIterations;
}
int PhysicsWorld::PositionIterations() const {
    return impl_->positionIterations;
}
void PhysicsWorld::Step(float dt) {
    impl_->Step(dt);
}
bool PhysicsWorld::IsLocked() const {
    return impl_->Locked();
}
uint64_t PhysicsWorld::StepCount() const {
    return impl_->steps;
}

ContactListenerId PhysicsWorld::AddContactListener(ContactCallback callback) {
    if (!callback) throw std::invalid_argument("PhysicsWorld::AddContactListener: empty callback");
    const uint32_t id = impl_->nextListener++;
    impl_->listeners.push_back({id, std::make_shared<ContactCallback>(std::move(callback))});
    return ContactListenerId{id};
}

void PhysicsWorld::RemoveContactListener(ContactListenerId id) {
    auto& l = impl_->listeners;
    // Emptying the callable first works in both cases: during dispatch Deliver skips the entry,
    // otherwise it is erased below. An unknown id changes nothing.
    for (auto& x : l)
        if (x.id == id.value) x.fn.reset();
    if (impl_->dispatching)
        impl_->listenersDirty = true;
    else
        l.erase(std::remove_if(l.begin(), l.end(), [](const Impl::Listener& x) { return !x.fn; }), l.end());
}

// Box2D's tree proposes fixtures whose padded boxes overlap a tiny box round the point;
// ReportFixture then tests the def and the exact shape. A fixture's collision mask plays no part,
// which is how a QueryOnly fixture is found.
std::vector<PointHit> PhysicsWorld::QueryPoint(Vec2 point, uint16_t categoryMask) const {
    struct Query final : b2QueryCallback {
        const Impl* impl;
        b2Vec2 p;
        uint16_t mask;
        std::vector<std::pair<uint64_t, PointHit>> hits;
        bool ReportFixture(b2Fixture* f) override {
            const auto bi = static_cast<uint32_t>(f->GetBody()->GetUserData().pointer);
            const auto fi = static_cast<size_t>(f->GetUserData().pointer);
            const auto& s = impl->bodies[bi];
            if (fi >= s.fixtures.size()) return true;
            const FixtureDef& def = s.fixtures[fi].def;
            // Disabled is read from the def because Box2D still reports a fixture whose filter
            // bits are zero. Returning true in this callback means carry on searching.
            if (!def.enabled || (def.filter.category & mask) == 0) return true;
            if (!f->GetBody()->IsEnabled() || !f->TestPoint(p)) return true;
            PointHit h;
            h.body = impl->IdOf(bi);
            h.userData = s.userData;
            h.fixtureUserData = def.userData;
            h.fixtureIndex = static_cast<int>(fi);
            h.category = def.filter.category;
            h.sensor = def.sensor;
            hits.emplace_back(s.serial, h);
            return true;
        }
    } q;
    q.impl = impl_.get();
    q.p = ToB2(point);
    q.mask = categoryMask;
    constexpr float e = 1e-3f;
    b2AABB box;
    box.lowerBound = b2Vec2(point.x - e, point.y - e);
    box.upperBound = b2Vec2(point.x + e, point.y + e);
    impl_->world.QueryAABB(&q, box);
    // The tree reports in no useful order, so hits are sorted by body age and then by fixture
    // index, which gives a repeatable result with the oldest body first.
    std::sort(q.hits.begin(), q.hits.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.second.fixtureIndex < b.second.fixtureIndex;
    });
    std::vector<PointHit> out;
    out.reserve(q.hits.size());
    for (auto& h : q.hits) out.push_back(h.second);
    return out;
}

// --- bodies ------------------------------------------------------------------------------------------

BodyId PhysicsWorld::CreateBody(const BodyDef& def) {
    // All checks come before a slot is taken, so a refused def leaves the world unchanged.
    ValidateMass(def.mass);
    ValidateSpeedLimits(def.maxLinearSpeed, def.maxAngularSpeed);
    if (!Finite(def.position) || !std::isfinite(def.angle))
        throw std::invalid_argument("PhysicsWorld::CreateBody: position and angle must be finite");
    for (const auto& f : def.fixtures) ValidateShape(f.shape);
    Impl& m = *impl_;
    const uint32_t index = m.AllocateBody();
    Impl::BodySlot& s = m.bodies[index];
    s.userData = def.userData;
    s.mass = def.mass;
    s.maxLinearSpeed = def.maxLinearSpeed;
    s.maxAngularSpeed = def.maxAngularSpeed;
    for (const auto& f : def.fixtures) s.fixtures.push_back({f, nullptr});
    // Valid at once, even in a locked world: it can be welded, given fixtures or destroyed before
    // its Box2D body exists.
    const BodyId id = m.IdOf(index);
    if (m.Locked()) {
        BodyDef copy = def;
        copy.fixtures.clear();  // kept in the slot already
        m.deferred.push_back([&m, id, copy]() {
            if (Impl::BodySlot* q = m.Find(id); q && !q->body) m.Materialize(id.index, copy);
        });
    } else {
        m.Materialize(index, def);
    }
    return id;
}

bool PhysicsWorld::DestroyBody(BodyId id) {
    Impl& m = *impl_;
    if (!m.Find(id)) return false;
    if (m.Locked()) {
        // The body stays alive to IsAlive and BodyCount until the queue runs, so a second call in
        // the same step returns true as well.
        m.deferred.push_back([&m, id]() { m.DestroyBodyNow(id); });
        return true;
    }
    m.DestroyBodyNow(id);
    return true;
}

bool PhysicsWorld::IsAlive(BodyId id) const {
    return impl_->Find(id) != nullptr;
}
size_t PhysicsWorld::BodyCount() const {
    return impl_->bodyCount;
}

std::vector<BodyId> PhysicsWorld::Bodies() const {
    std::vector<std::pair<uint64_t, BodyId>> v;
    // Includes bodies whose creation is still queued, as they already hold a live slot.
    for (uint32_t i = 0; i < impl_->bodies.size(); ++i)
        if (impl_->bodies[i].alive) v.emplace_back(impl_->bodies[i].serial, impl_->IdOf(i));
    std::sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<BodyId> out;
    out.reserve(v.size());
    for (auto& x : v) out.push_back(x.second);
    return out;
}

uint64_t PhysicsWorld::GetUserData(BodyId id) const {
    return impl_->Live(id, "GetUserData").userData;
}
void PhysicsWorld::SetUserData(BodyId id, uint64_t userData) {
    impl_->Live(id, "SetUserData").userData = userData;
}

BodyType PhysicsWorld::GetType(BodyId id) const {
    return FromB2(impl_->Body(id, "GetType")->GetType());
}

void PhysicsWorld::SetType(BodyId id, BodyType type) {
    impl_->Change(id, "SetType", [m = impl_.get(), type](Impl::BodySlot& s) {
        s.body->SetType(ToB2(type));
        // Box2D works out the mass again on a type change, which would lose the mass set directly
        // on a body without fixture area.
        m->ApplyMass(s);
    });
}

// The mass the caller asked for, whatever the body type. GetSimulatedMass asks Box2D instead,
// which gives 0 for static and kinematic bodies.
float PhysicsWorld::GetMass(BodyId id) const {
    return impl_->Live(id, "GetMass").mass;
}

void PhysicsWorld::SetMass(BodyId id, float mass) {
    ValidateMass(mass);
    impl_->Live(id, "SetMass").mass = mass;  // reads see it at once
    impl_->Change(id, "SetMass", [m = impl_.get()](Impl::BodySlot& s) { m->ApplyMass(s); });
}

void PhysicsWorld::SetSpeedLimits(BodyId id, float maxLinearSpeed, float maxAngularSpeed) {
    ValidateSpeedLimits(maxLinearSpeed, maxAngularSpeed);
    // Written straight to the slot even in a locked world, because Box2D knows nothing of these
    // limits; HoldSpeedLimits reads them after the solver.
    Impl::BodySlot& s = impl_->Live(id, "SetSpeedLimits");
    s.maxLinearSpeed = maxLinearSpeed;
    s.maxAngularSpeed = maxAngularSpeed;
}
float PhysicsWorld::GetMaxLinearSpeed(BodyId id) const {
    return impl_->Live(id, "GetMaxLinearSpeed").maxLinearSpeed;
}
float PhysicsWorld::GetMaxAngularSpeed(BodyId id) const {
    return impl_->Live(id, "GetMaxAngularSpeed").maxAngularSpeed;
}

float PhysicsWorld::GetSimulatedMass(BodyId id) const {
    return impl_->Body(id, "GetSimulatedMass")->GetMass();
}
float PhysicsWorld::GetInertia(BodyId id) const {
    return impl_->Body(id, "GetInertia")->GetInertia();
}

int PhysicsWorld::AddFixture(BodyId id, const FixtureDef& def) {
    ValidateShape(def.shape);
    Impl::BodySlot& s = impl_->Live(id, "AddFixture");
    s.fixtures.push_back({def, nullptr});
    // Final even when the Box2D fixture is made later, since the record is already in its place.
    const int index = static_cast<int>(s.fixtures.size() - 1);
    if (impl_->Locked() || !s.body) {
        impl_->deferred.push_back([m = impl_.get(), id]() {
            if (Impl::BodySlot* q = m->Find(id); q && q->body) m->CreateMissingFixtures(*q);
        });
    } else {
        impl_->CreateMissingFixtures(s);
    }
    return index;
}

int PhysicsWorld::FixtureCount(BodyId id) const {
    return static_cast<int>(impl_->Live(id, "FixtureCount").fixtures.size());
}

const FixtureDef& PhysicsWorld::GetFixture(BodyId id, int index) const {
    // Refers into the body's fixture list: a later AddFixture on that body may reallocate it, and
    // destroying the body ends it.
    return impl_->Fixture(id, index, "GetFixture").def;
}

void PhysicsWorld::SetFixtureFilter(BodyId id, int index, CollisionFilter filter) {
    // Called only for its checks, so a bad index throws now. The lambda can then index without
    // checking, as records are not removed while the body lives.
    impl_->Fixture(id, index, "SetFixtureFilter");
    impl_->Change(id, "SetFixtureFilter", [index, filter](Impl::BodySlot& s) {
        auto& f = s.fixtures[static_cast<size_t>(index)];
        f.def.filter = filter;
        if (f.fixture) f.fixture->SetFilterData(ToB2Filter(f.def));
    });
}

void PhysicsWorld::SetFixtureSensor(BodyId id, int index, bool sensor) {
    impl_->Fixture(id, index, "SetFixtureSensor");
    impl_->Change(id, "SetFixtureSensor", [m = impl_.get(), index, sensor](Impl::BodySlot& s) {
        auto& f = s.fixtures[static_cast<size_t>(index)];
        f.def.sensor = sensor;
        if (f.fixture) f.fixture->SetSensor(sensor);
        // Turning a fixture into a sensor or back changes which areas carry the mass. With mass 6
        // on areas 1 and 2, making the second a sensor moves all 6 onto the first.
        m->ApplyMass(s);
    });
}

void PhysicsWorld::SetFixtureEnabled(BodyId id, int index, bool enabled) {
    impl_->Fixture(id, index, "SetFixtureEnabled");
    impl_->Change(id, "SetFixtureEnabled", [index, enabled](Impl::BodySlot& s) {
        auto& f = s.fixtures[static_cast<size_t>(index)];
        f.def.enabled = enabled;
        // Disabling swaps zero bits into Box2D and keeps the fixture, so its index, shape and
        // share of the mass do not change.
        if (f.fixture) f.fixture->SetFilterData(ToB2Filter(f.def));
    });
}

// --- pose ----------------------------------------------------------------------------------------

Vec2 PhysicsWorld::GetPosition(BodyId id) const {
    return FromB2(impl_->Body(id, "GetPosition")->GetPosition());
}
float PhysicsWorld::GetAngle(BodyId id) const {
    return impl_->Body(id, "GetAngle")->GetAngle();
}

void PhysicsWorld::SetTransform(BodyId id, Vec2 position, float angle) {
    if (!Finite(position) || !std::isfinite(angle))
        throw std::invalid_argument("PhysicsWorld::SetTransform: position and angle must be finite");
    // A jump, not a motion: velocities are kept, and contacts at the new place are found by the
    // next step.
    impl_->Change(id, "SetTransform",
                  [position, angle](Impl::BodySlot& s) { s.body->SetTransform(ToB2(position), angle); });
}

Vec2 PhysicsWorld::GetWorldCenter(BodyId id) const {
    // The centre of mass, which differs from GetPosition, the body's origin, when the fixtures are
    // not balanced round that origin.
    return FromB2(impl_->Body(id, "GetWorldCenter")->GetWorldCenter());
}
Vec2 PhysicsWorld::GetWorldVector(BodyId id, Vec2 v) const {
    // Only rotates, while GetWorldPoint also adds the position. For a body at (5, 0) turned by
    // pi/2, (1, 0) becomes (0, 1) as a vector and (5, 1) as a point.
    return FromB2(impl_->Body(id, "GetWorldVector")->GetWorldVector(ToB2(v)));
}
Vec2 PhysicsWorld::GetWorldPoint(BodyId id, Vec2 p) const {
    return FromB2(impl_->Body(id, "GetWorldPoint")->GetWorldPoint(ToB2(p)));
}
Vec2 PhysicsWorld::GetLocalPoint(BodyId id, Vec2 p) const {
    return FromB2(impl_->Body(id, "GetLocalPoint")->GetLocalPoint(ToB2(p)));
}

// --- velocity --------------------------------------------------------------------------------------

Vec2 PhysicsWorld::GetLinearVelocity(BodyId id) const {
    return FromB2(impl_->Body(id, "GetLinearVelocity")->GetLinearVelocity());
}
void PhysicsWorld::SetLinearVelocity(BodyId id, Vec2 v) {
    // Sets the velocity of the centre of mass. It may exceed the body's limit until the next step
    // has run, as limits are applied only there.
    impl_->Change(id, "SetLinearVelocity", [v](Impl::BodySlot& s) { s.body->SetLinearVelocity(ToB2(v)); });
}
float PhysicsWorld::GetAngularVelocity(BodyId id) const {
    return impl_->Body(id, "GetAngularVelocity")->GetAngularVelocity();
}
void PhysicsWorld::SetAngularVelocity(BodyId id, float w) {
    impl_->Change(id, "SetAngularVelocity", [w](Impl::BodySlot& s) { s.body->SetAngularVelocity(w); });
}
void PhysicsWorld::ZeroVelocity(BodyId id) {
    impl_->Change(id, "ZeroVelocity", [](Impl::BodySlot& s) {
        s.body->SetLinearVelocity(b2Vec2(0.f, 0.f));
        s.body->SetAngularVelocity(0.f);
    });
}

// --- forces ----------------------------------------------------------------------------------------

void PhysicsWorld::ApplyForceToCenter(BodyId id, Vec2 f) {
    // Forces add up until the next step uses them: 10 on a mass of 2 over 0.02 s adds 0.1 to the
    // velocity. One queued during a step therefore counts in the following step. The true argument
    // wakes a sleeping body.
    impl_->Change(id, "ApplyForceToCenter",
                  [f](Impl::BodySlot& s) { s.body->ApplyForceToCenter(ToB2(f), true); });
}
void PhysicsWorld::ApplyForce(BodyId id, Vec2 f, Vec2 p) {
    // The point p is in world space; a force whose line misses the centre of mass also turns the
    // body.
    impl_->Change(id, "ApplyForce",
                  [f, p](Impl::BodySlot& s) { s.body->ApplyForce(ToB2(f), ToB2(p), true); });
}
void PhysicsWorld::ApplyForceAlongUp(BodyId id, float force) {
    impl_->Change(id, "ApplyForceAlongUp", [force](Impl::BodySlot& s) {
        // Up is the body's own y axis at the time this runs. A body turned by pi/2 is pushed along
        // -x.
        s.body->ApplyForceToCenter(s.body->GetWorldVector(b2Vec2(0.f, force)), true);
    });
}
void PhysicsWorld::ApplyTorque(BodyId id, float t) {
    impl_->Change(id, "ApplyTorque", [t](Impl::BodySlot& s) { s.body->ApplyTorque(t, true); });
}
void PhysicsWorld::ApplyLinearImpulseToCenter(BodyId id, Vec2 j) {
    // Changes the velocity at once, without regard to step length: an impulse of 4 on a mass of 2
    // adds 2.
    impl_->Change(id, "ApplyLinearImpulseToCenter",
                  [j](Impl::BodySlot& s) { s.body->ApplyLinearImpulseToCenter(ToB2(j), true); });
}

// --- flags -----------------------------------------------------------------------------------------

#define SA_BODY_FLAG(Getter, Setter, T, B2Get, B2Set)                                     \
    T PhysicsWorld::Getter(BodyId id) const {                                             \
        return impl_->Body(id, #Getter)->B2Get();                                         \
    }                                                                                     \
    void PhysicsWorld::Setter(BodyId id, T value) {                                       \
        impl_->Change(id, #Setter, [value](Impl::BodySlot& s) { s.body->B2Set(value); }); \
    }

// Each getter reads from Box2D and so throws while the body's creation is queued, whereas each
// setter goes through Change and is queued in a locked world. The macro also puts the method's
// name into the error text.
SA_BODY_FLAG(IsSleepingAllowed, SetSleepingAllowed, bool, IsSleepingAllowed, SetSleepingAllowed)
SA_BODY_FLAG(IsAwake, SetAwake, bool, IsAwake, SetAwake)
SA_BODY_FLAG(IsEnabled, SetEnabled, bool, IsEnabled, SetEnabled)
SA_BODY_FLAG(GetGravityScale, SetGravityScale, float, GetGravityScale, SetGravityScale)
SA_BODY_FLAG(GetLinearDamping, SetLinearDamping, float, GetLinearDamping, SetLinearDamping)
SA_BODY_FLAG(GetAngularDamping, SetAngularDamping, float, GetAngularDamping, SetAngularDamping)
SA_BODY_FLAG(IsFixedRotation, SetFixedRotation, bool, IsFixedRotation, SetFixedRotation)
SA_BODY_FLAG(IsBullet, SetBullet, bool, IsBullet, SetBullet)

#undef SA_BODY_FLAG

// --- joints ----------------------------------------------------------------------------------------

JointId PhysicsWorld::Weld(BodyId a, BodyId b, Vec2 anchor) {
    Impl& m = *impl_;
    // These references stay valid below because AllocateJoint grows only the joint vector. The
    // checks come before it, so a refused weld takes no slot.
    Impl::BodySlot& sa_ = m.Live(a, "Weld");
    Impl::BodySlot& sb = m.Live(b, "Weld");
    if (a == b) throw PhysicsHandleError("PhysicsWorld::Weld: a body cannot be welded to itself");
    if (!Finite(anchor)) throw std::invalid_argument("PhysicsWorld::Weld: anchor must be finite");
    const uint32_t index = m.AllocateJoint();
    Impl::JointSlot& j = m.joints[index];
    j.a = a;
    j.b = b;
    j.anchor = anchor;
    const JointId id{index, j.generation};
    // Listed on both bodies even before the Box2D joint exists, so destroying either body also
    // ends a weld that is still queued.
    sa_.joints.push_back(id);
    sb.joints.push_back(id);
    if (m.Locked() || !sa_.body || !sb.body)
        m.deferred.push_back([&m, id]() { m.MaterializeJoint(id); });
    else
        m.MaterializeJoint(id);
    return id;
}

bool PhysicsWorld::DestroyJoint(JointId id) {
    Impl& m = *impl_;
    if (!m.Find(id)) return false;
    if (m.Locked()) {
        // As with bodies, the joint still counts as alive until the queue runs, and a repeated
        // request is then ignored.
        m.deferred.push_back([&m, id]() { m.DestroyJointNow(id); });
        return true;
    }
    m.DestroyJointNow(id);
    return true;
}

bool PhysicsWorld::IsAlive(JointId id) const {
    return impl_->Find(id) != nullptr;
}
size_t PhysicsWorld::JointCount() const {
    return impl_->jointCount;
}
std::vector<JointId> PhysicsWorld::JointsOf(BodyId id) const {
    // Returns a copy, so the caller can destroy the joints while walking the list.
    return impl_->Live(id, "JointsOf").joints;
}
BodyId PhysicsWorld::GetJointBodyA(JointId id) const {
    return impl_->Live(id, "GetJointBodyA").a;
}
BodyId PhysicsWorld::GetJointBodyB(JointId id) const {
    return impl_->Live(id, "GetJointBodyB").b;
}

}  // namespace sa
