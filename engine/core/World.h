#pragma once
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Services.h"

namespace sa {

// Owns every object and runs the frame. The order inside one frame is fixed:
//   1. pending first starts          2. fixed steps (0..n, each: FixedUpdate, then physics hooks)
//   3. input hooks                   4. Update of every component, in creation order
//   5. delayed routines              6. removals of destroyed objects, then scene activation
//   7. service hooks (advert reports) 8. end-of-frame hooks (store commit, audio clock)
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world the game's static getters look in: the most recently created one still alive.
    static World* Current();

    // Objects.
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    void DontDestroyOnLoad(GameObject* object);
    const std::vector<std::shared_ptr<GameObject>>& roots() const { return roots_; }
    // First object by name anywhere, hidden ones included (scene order).
    GameObject* FindObject(std::string_view name) const;
    // Object by path from a root: "Canvas/HUD/Money".
    GameObject* FindPath(std::string_view path) const;
    std::vector<GameObject*> FindObjectsWithTag(std::string_view tag) const;

    // Components of a type in creation order; inactive and never-activated objects are included
    // when asked for. A type's members are gathered on its first find and kept in step as components
    // come and go, so a find costs the matches, never a walk over the whole scene.
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    // The same components without a list made: visit(T*) returns true to stop. The visitor must not
    // add or remove components.
    template <typename T, typename F>
    void VisitObjectsOfType(F&& visit, bool includeInactive = false) const;

    // Building: while a build is open, new objects stay dormant; closing the outermost build runs
    // created/enabled for all of them in creation order, so builders set fields first.
    void BeginBuild();
    void EndBuild();
    bool building() const { return buildDepth_ > 0; }

    // Frames.
    void Frame(float dt);
    double time() const { return time_; }
    float deltaTime() const { return deltaTime_; }
    uint64_t frameCount() const { return frameCount_; }
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    void SetFixedDeltaTime(float dt) { fixedDeltaTime_ = dt; }
    void SetMaxFixedStepsPerFrame(int n) { maxFixedSteps_ = n; }
    bool inFixedStep() const { return inFixedStep_; }

    enum class Phase { FixedStep, Input, Services, EndOfFrame, Render };
    using Hook = std::function<void(float dt)>;
    int AddHook(Phase phase, Hook hook);
    void RemoveHook(int id);

    SceneManager& scenes() { return *scenes_; }

    // What the current scene's subsystems provide each other; emptied when a scene loads.
    Services& services() { return services_; }
    const Services& services() const { return services_; }
    // The current world's provider of I, or null (no world, or I unbound or absent).
    template <typename I>
    static I* CurrentService() {
        World* w = Current();
        return w ? w->services_.Get<I>() : nullptr;
    }
    // Why CurrentService<I>() is null, for the log line its caller writes.
    template <typename I>
    static std::string CurrentServiceReason() {
        World* w = Current();
        return w ? w->services_.Reason<I>() : Services::NameOf(typeid(I)) + " is not bound (no world)";
    }

    // Runs f, turning an escaping error into an "exception" log line that names the callback.
    template <typename F>
    void Guard(const Component* c, const char* callback, F&& f);
    void ReportException(const Component* c, const char* callback, std::exception_ptr error);

    // Routines (used by Component).
    RoutineId StartRoutine(Component* owner, Routine routine);
    void StopRoutine(RoutineId id);
    void StopRoutinesOf(const Component* owner);

    size_t componentCount() const { return all_.size(); }

    // Accessibility choices for the interface, made by the game from its settings: text drawn this much
    // larger (labels still shrink to fit their boxes), and calm motion (animator clips keep their fades
    // but lose their scale bounce).
    void SetTextScale(float scale) { textScale_ = scale; }
    float textScale() const { return textScale_; }
    void SetReducedMotion(bool on) { reducedMotion_ = on; }
    bool reducedMotion() const { return reducedMotion_; }

    // Asks the program to start the game again from its first scene once this frame is over, as a new
    // start would, on the same save: this world is destroyed, then `betweenWorlds` runs (nothing of the
    // game is alive to write over what it changes), then a new world is built. The last request of a
    // frame wins. Without a program that restarts (tests on a bare world) the request just waits.
    void RequestRestart(std::function<void()> betweenWorlds) {
        restart_ = std::move(betweenWorlds);
        restartRequested_ = true;
    }
    bool restartRequested() const { return restartRequested_; }
    std::function<void()> TakeRestart() {
        restartRequested_ = false;
        return std::move(restart_);
    }

private:
    friend class GameObject;
    friend class Component;
    friend class SceneManager;

    void Register(Component* c);
    void ActivateComponent(Component* c);  // object became active: awake, enable
    void EnableComponent(Component* c);
    void DisableComponent(Component* c);
    void DestroyNow(GameObject* object);
    void DestroyComponentNow(Component* c);
    void RunStarts();
    void RunFixedStep(float step);
    void RunUpdates(float dt);
    void RunRoutines();
    void RunRemovals();
    void RunHooks(Phase phase, float dt);
    bool ResumeRoutine(size_t index);
    void Compact();

    using TypeTest = bool (*)(const Component*);
    struct TypeMembers {
        TypeTest test;
        std::vector<Component*> members;  // creation order
    };
    // Each type found by gets a small number of its own on first use: its place in byType_.
    static size_t NextTypeSlot();
    template <typename T>
    static size_t TypeSlot() {
        static const size_t slot = NextTypeSlot();
        return slot;
    }
    template <typename T>
    const std::vector<Component*>& MembersOf() const {
        const size_t slot = TypeSlot<T>();
        if (slot < byType_.size() && byType_[slot]) return byType_[slot]->members;
        return Members(slot, [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; });
    }
    const std::vector<Component*>& Members(size_t slot, TypeTest test) const;
    template <typename T>
    static T* As(Component* c) {
        if constexpr (std::is_base_of_v<Component, T>) {
            return static_cast<T*>(c);
        } else {
            return dynamic_cast<T*>(c);
        }
    }

    std::vector<std::shared_ptr<GameObject>> roots_;
    std::vector<Component*> all_;  // creation order; removed entries are nulled, then compacted
    // The components the step loops visit: all_ less those found to have the empty step, dropped
    // after their first call. Same order and nulling as all_.
    std::vector<Component*> updaters_;
    std::vector<Component*> fixedUpdaters_;
    std::vector<Component*> startQueue_;
    std::vector<std::weak_ptr<GameObject>> destroyQueue_;
    std::vector<std::weak_ptr<Component>> destroyComponentQueue_;
    std::vector<std::weak_ptr<GameObject>> buildObjects_;
    int buildDepth_ = 0;
    uint64_t nextObjectId_ = 1;
    uint64_t nextComponentOrder_ = 1;
    bool needsCompact_ = false;
    mutable std::vector<std::unique_ptr<TypeMembers>> byType_;  // by type slot; empty until first found

    struct RoutineEntry {
        RoutineId id;
        Component* owner;
        std::weak_ptr<Component> ownerRef;
        Routine::Handle handle;
        double target = 0.0;
        uint64_t frame = 0;
        bool dead = false;
    };
    std::vector<RoutineEntry> routines_;
    RoutineId nextRoutineId_ = 1;
    Routine::Handle executing_{};

    struct HookEntry {
        int id;
        Phase phase;
        Hook hook;
    };
    std::vector<HookEntry> hooks_;
    int nextHookId_ = 1;

    double time_ = 0.0;
    float deltaTime_ = 0.f;
    uint64_t frameCount_ = 0;
    std::function<void()> restart_;
    float textScale_ = 1.f;
    bool reducedMotion_ = false;
    bool restartRequested_ = false;
    float fixedDeltaTime_ = 0.02f;
    double fixedAccumulator_ = 0.0;
    int maxFixedSteps_ = 10;
    bool inFixedStep_ = false;

    std::unique_ptr<SceneManager> scenes_;
    Services services_;
};

template <typename T>
T* World::FindObjectOfType(bool includeInactive) const {
    for (Component* c : MembersOf<T>()) {
        if (c->removed_) continue;
        if (!includeInactive && !c->gameObject().activeInHierarchy()) continue;
        return As<T>(c);
    }
    return nullptr;
}

template <typename T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (Component* c : MembersOf<T>()) {
        if (c->removed_) continue;
        if (!includeInactive && !c->gameObject().activeInHierarchy()) continue;
        out.push_back(As<T>(c));
    }
    return out;
}

template <typename T, typename F>
void World::VisitObjectsOfType(F&& visit, bool includeInactive) const {
    for (Component* c : MembersOf<T>()) {
        if (c->removed_) continue;
        if (!includeInactive && !c->gameObject().activeInHierarchy()) continue;
        if (visit(As<T>(c))) return;
    }
}

template <typename F>
void World::Guard(const Component* c, const char* callback, F&& f) {
    try {
        f();
    } catch (...) {
        ReportException(c, callback, std::current_exception());
    }
}

}  // namespace sa
