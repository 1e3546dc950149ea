#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/physics/CollisionFilter.h"
#include "engine/physics/ContactEvent.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/util/Vec2.h"

namespace sa {

class Collider2D;
class Component;
class FixedJoint2D;
class GameObject;
class Rigidbody2D;
class World;

// The 2D physics of one World. Made on first use and owned by the world's fixed-step hook, so it
// lives exactly as long as its world. Each fixed step (after every FixedUpdate):
//   1. transforms moved since the last step are pushed to their bodies (dragged parts, resets);
//   2. the physics world steps;
//   3. dynamic and kinematic bodies write their pose back to their transforms (z is kept);
//   4. the step's contacts reach ICollisionHandler components on both objects.
// Contacts are dispatched after the write-back, so handlers see the new poses and may move, weld,
// switch or destroy anything.
class PhysicsSystem : public std::enable_shared_from_this<PhysicsSystem> {
  public:
    static PhysicsSystem& Of(World& world);
    // The world's system if one was made, without making one.
    static PhysicsSystem* Find(World& world);

    explicit PhysicsSystem(World& world);
    ~PhysicsSystem();
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    World& world() const { return world_; }
    PhysicsWorld& physics() { return physics_; }
    const PhysicsWorld& physics() const { return physics_; }

    // May change between any two steps.
    void SetGravity(Vec2 gravity) { physics_.SetGravity(gravity); }
    Vec2 gravity() const { return physics_.GetGravity(); }

    // Object layer -> collision filter of that layer's colliders. By default layer n is the solid
    // category n mod 16 touching everything. Click-only layers get CollisionFilter::QueryOnly.
    void SetLayerFilter(int layer, CollisionFilter filter);
    CollisionFilter LayerFilter(int layer) const;
    // The categories of every layer in an object-layer mask.
    uint16_t CategoriesOfLayers(uint32_t layerMask) const;

    // Enabled colliders containing the point, nearest the camera first: lowest world z, then the
    // newest object. Poses moved since the last step are synced first.
    std::vector<Collider2D*> CollidersAt(Vec2 point, uint32_t layerMask = 0xFFFFFFFFu);

    // One fixed step as described above; the world's hook calls it.
    void Step(float dt);
    // Step 1 alone: pushes moved transforms (and changed layers and scales) to the physics world.
    void SyncTransforms();

    // Plumbing for the components.
    void AttachBody(Rigidbody2D& body);
    void DetachBody(Rigidbody2D& body);
    void AttachCollider(Collider2D& collider);
    void DetachCollider(Collider2D& collider);
    void QueueJoint(FixedJoint2D& joint);  // retried before each step until it forms
    Component* Lookup(uint64_t key) const;

  private:
    struct BodyRecord {
        uint64_t key = 0;
        BodyId id;
        Handle<GameObject> object;
        Handle<Rigidbody2D> rigidbody;  // set when a Rigidbody2D owns the body
        Handle<Collider2D> standalone;  // set for the static body of a collider without one
        Vec2 position{};                // the transform's pose when last synced either way
        float angleDeg = 0.f;
        bool dropped = false;  // object marked for destruction: out of the simulation
    };

    uint64_t NewKey(Component& c);
    BodyRecord* Record(BodyId id);
    void RemoveRecord(BodyId id);
    void AddFixture(Collider2D& collider, BodyId body);
    void RetireFixture(Collider2D& collider);
    void WriteBack();
    void Dispatch(const ContactEvent& e);

    World& world_;
    PhysicsWorld physics_;
    std::array<CollisionFilter, 32> layerFilters_{};
    std::vector<BodyRecord> bodies_;  // creation order: the order poses sync in
    std::unordered_map<uint64_t, Handle<Component>> keys_;
    uint64_t nextKey_ = 1;
    std::vector<ContactEvent> pending_;
    std::vector<Handle<FixedJoint2D>> waitingJoints_;
};

}  // namespace sa
