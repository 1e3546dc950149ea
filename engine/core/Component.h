#pragma once
#include <memory>
#include <string>

#include "engine/core/Routine.h"

namespace sa {

class GameObject;
class Transform;
class World;

// Base of all behaviour. The world calls, in this order and each inside its own error guard:
//   Awake      once, when the object is first active in the hierarchy (or when added to an active one)
//   OnEnable   each time the component becomes enabled on an active object
//   Start      once, at the beginning of the first frame after the first OnEnable
//   FixedUpdate on every fixed physics step, Update every frame (only when started, enabled and active)
//   OnDisable  each time it stops being enabled or active
//   OnDestroy  once, when removed (at the end of the frame for Destroy)
// Routines started by a component stop for good when it is disabled or destroyed.
class Component : public std::enable_shared_from_this<Component> {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    World& world() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // Enabled, on an object active in the hierarchy, and not being removed.
    bool isActiveAndEnabled() const { return running_; }
    bool started() const { return started_; }

    // Starts a routine owned by this component; it runs at once up to its first wait.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // Name used in logs; defaults to the demangled class name.
    virtual std::string TypeName() const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The empty steps mark the component as one the loops may pass over: most components have no
    // per-frame work, and a frame would otherwise make thousands of empty calls. An override must
    // not call these.
    virtual void Update(float /*dt*/) { noUpdate_ = true; }
    virtual void FixedUpdate(float /*dt*/) { noFixedUpdate_ = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class World;
    GameObject* owner_ = nullptr;
    uint64_t order_ = 0;  // creation order: the engine order of steps and finds
    bool enabled_ = true;
    bool awoken_ = false;
    bool running_ = false;  // OnEnable called without a matching OnDisable
    bool started_ = false;
    bool startQueued_ = false;
    bool removed_ = false;  // marked for destruction or removed
    bool destroyCalled_ = false;
    bool noUpdate_ = false;       // its Update is the empty one
    bool noFixedUpdate_ = false;  // its FixedUpdate is the empty one
};

}  // namespace sa
