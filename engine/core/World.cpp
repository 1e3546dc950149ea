/*
 * Runs the life of objects and components, from creation through activation and per-frame
 * callbacks to removal. Components are kept in creation order in lists that Frame walks by phase.
 * Destroy only queues the work, and RunRemovals carries it out after the updates and routines, so
 * callbacks do not pull objects from under a running loop. Callbacks go through Guard, so an
 * exception in one is logged and the rest still run.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/core/Log.h"

namespace sa {

namespace {
// Live worlds in creation order; worlds may die in any order.
std::vector<World*>& LiveWorlds() {
    static std::vector<World*> worlds;
    return worlds;
}
}  // namespace

// Added at the back of the live list, which makes the new world the current one.
World::World() : scenes_(std::make_unique<SceneManager>(*this)) { LiveWorlds().push_back(this); }

World::~World() {
    // Tear down without callbacks into a half-destroyed world.
    for (auto& r : routines_) {
        if (r.handle) r.handle.destroy();
    }
    routines_.clear();
    roots_.clear();
    auto& live = LiveWorlds();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

World* World::Current() { return LiveWorlds().empty() ? nullptr : LiveWorlds().back(); }

GameObject* World::CreateObject(std::string name, GameObject* parent) {
    auto obj = std::make_shared<GameObject>(*this, std::move(name));
    obj->id_ = nextObjectId_++;
    GameObject* raw = obj.get();
    if (buildDepth_ > 0) {
        raw->held_ = true;
        // Held weakly, so the list does not keep alive an object that goes away before the build
        // closes.
        buildObjects_.push_back(obj);
    }
    if (parent) {
        raw->parent_ = parent;
        parent->children_.push_back(std::move(obj));
        raw->RefreshActive(parent->activeInHierarchy_);
    } else {
        roots_.push_back(std::move(obj));
        raw->RefreshActive(true);
    }
    return raw;
}

// Marks the whole subtree at once, so FindObject and the update loops skip it for the rest of the
// frame, while OnDisable and OnDestroy wait for RunRemovals. A second call on it, or on one of its
// descendants, does nothing.
void World::Destroy(GameObject* object) {
    if (!object || object->destroyed_) return;
    object->ForEachDescendant([](GameObject& o) { o.destroyed_ = true; });
    destroyQueue_.push_back(object->weak_from_this());
}

// Unlike an object, a component is not marked here and keeps running until the queue is drained.
// Queuing it twice is harmless, since DestroyComponentNow returns early once it is removed.
void World::Destroy(Component* component) {
    if (!component || component->removed_) return;
    destroyComponentQueue_.push_back(component->weak_from_this());
}

void World::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // The mark goes on the root because a scene load replaces whole root objects.
    object->root()->keepAcrossLoads_ = true;
}

GameObject* World::FindObject(std::string_view name) const {
    GameObject* found = nullptr;
    for (const auto& r : roots_) {
        r->ForEachDescendant([&](GameObject& o) {
            // The visitor cannot stop the walk, so later matches are ignored to keep the first.
            if (!found && !o.destroyed_ && o.name() == name) found = &o;
        });
        if (found) break;
    }
    return found;
}

GameObject* World::FindPath(std::string_view path) const {
    const auto slash = path.find('/');
    // "Canvas/HUD/Money" splits into the root name "Canvas" and the rest "HUD/Money". Without a
    // slash the whole path is the root name. If a root matches but lacks the rest, the next root
    // of that name is tried.
    const std::string_view first = path.substr(0, slash);
    for (const auto& r : roots_) {
        if (r->destroyed_ || r->name() != first) continue;
        if (slash == std::string_view::npos) return r.get();
        if (GameObject* o = r->Find(path.substr(slash + 1))) return o;
    }
    return nullptr;
}

std::vector<GameObject*> World::FindObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (const auto& r : roots_) {
        r->ForEachDescendant([&](GameObject& o) {
            if (!o.destroyed_ && o.tag() == tag) out.push_back(&o);
        });
    }
    return out;
}

void World::BeginBuild() { ++buildDepth_; }

void World::EndBuild() {
    // Inner builds only lower the depth; an unmatched call is ignored.
    if (buildDepth_ == 0 || --buildDepth_ > 0) return;
    // Taken out first, so that callbacks run below can open builds of their own with an empty
    // list.
    auto built = std::move(buildObjects_);
    buildObjects_.clear();
    std::vector<std::shared_ptr<GameObject>> alive;
    for (auto& w : built) {
        if (auto o = w.lock()) {
            o->held_ = false;
            // Strong references keep the new objects alive while the callbacks below run.
            alive.push_back(std::move(o));
        }
    }
    // Wake the topmost new objects; their subtrees follow in order.
    for (auto& o : alive) {
        GameObject* p = o->parent_;
        const bool parentIsNew =
            p && std::any_of(alive.begin(), alive.end(), [&](const auto& a) { return a.get() == p; });
        // For a new panel holding a new label under an existing canvas, only the panel is
        // refreshed here, with the canvas's state.
        if (!parentIsNew) o->RefreshActive(p ? p->activeInHierarchy_ : true);
    }
}

// The type tests are dynamic casts, so the component must be fully constructed by now or its
// derived types would not match.
void World::Register(Component* c) {
    c->order_ = nextComponentOrder_++;
    all_.push_back(c);
    updaters_.push_back(c);
    fixedUpdaters_.push_back(c);
    // The newest component has the highest order: appending keeps each list in creation order.
    for (auto& entry : byType_) {
        if (entry && entry->test(c)) entry->members.push_back(c);
    }
}

// Slots are shared by all worlds, so one world's table can have empty places for types searched
// only in another.
size_t World::NextTypeSlot() {
    static size_t next = 0;
    return next++;
}

const std::vector<Component*>& World::Members(size_t slot, TypeTest test) const {
    if (slot >= byType_.size()) byType_.resize(slot + 1);
    // Allocated separately, so growing the table does not move the member lists already handed
    // out.
    auto entry = std::make_unique<TypeMembers>(TypeMembers{test, {}});
    for (Component* c : all_) {
        if (c && !c->removed_ && test(c)) entry->members.push_back(c);
    }
    byType_[slot] = std::move(entry);
    return byType_[slot]->members;
}

void World::ActivateComponent(Component* c) {
    if (!c->awoken_) {
        c->awoken_ = true;
        Guard(c, "Awake", [&] { c->Awake(); });
    }
    // Checked after Awake, which may itself have disabled the component or its object.
    if (c->enabled_ && !c->running_ && !c->removed_ && c->owner_->activeInHierarchy_) EnableComponent(c);
}

void World::EnableComponent(Component* c) {
    c->running_ = true;
    // Prevents a second queue entry when a component is switched off and on before its first
    // start.
    if (!c->started_ && !c->startQueued_) {
        c->startQueued_ = true;
        startQueue_.push_back(c);
    }
    Guard(c, "OnEnable", [&] { c->OnEnable(); });
}

void World::DisableComponent(Component* c) {
    c->running_ = false;
    StopRoutinesOf(c);
    Guard(c, "OnDisable", [&] { c->OnDisable(); });
}

void World::DestroyComponentNow(Component* c) {
    if (c->removed_) return;
    if (c->running_) DisableComponent(c);
    c->removed_ = true;
    // Covers a component that was not running, and any routine OnDisable began.
    StopRoutinesOf(c);
    // OnDestroy pairs with Awake: a component that never awoke gets neither.
    if (c->awoken_ && !c->destroyCalled_) {
        c->destroyCalled_ = true;
        Guard(c, "OnDestroy", [&] { c->OnDestroy(); });
    }
    for (auto* list : {&all_, &updaters_, &fixedUpdaters_}) {
        // Nulled rather than erased, so the indexes of a loop in progress stay valid.
        if (const auto at = std::find(list->begin(), list->end(), c); at != list->end()) *at = nullptr;
    }
    needsCompact_ = true;
    // Each type's list is in creation order: the component is found by its order.
    const auto byOrder = [](const Component* a, const Component* b) { return a->order_ < b->order_; };
    for (auto& entry : byType_) {
        if (!entry) continue;
        auto& list = entry->members;
        const auto at = std::lower_bound(list.begin(), list.end(), c, byOrder);
        if (at != list.end() && *at == c) list.erase(at);
    }
    startQueue_.erase(std::remove(startQueue_.begin(), startQueue_.end(), c), startQueue_.end());
    GameObject* owner = c->owner_;
    auto& list = owner->components_;
    auto keep = c->shared_from_this();  // keep alive until we leave this function
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == c; }), list.end());
}

void World::DestroyNow(GameObject* object) {
    auto keep = object->shared_from_this();
    // Children first, deepest last-in-first-out, as a subtree going away.
    auto kids = object->children_;
    // Walks a copy, because each child detaches itself from this object as it goes.
    for (auto& k : kids) DestroyNow(k.get());
    auto comps = object->components_;
    for (auto& c : comps) {
        // All components are disabled before the first is destroyed, so OnDisable can still reach
        // its siblings.
        if (!c->removed_ && c->running_) DisableComponent(c.get());
    }
    for (auto& c : comps) DestroyComponentNow(c.get());
    object->activeInHierarchy_ = false;
    object->destroyed_ = true;
    // Detached last, so the callbacks above still see the object in its place in the tree.
    object->DetachFromParent();
}

void World::RunStarts() {
    // Index loop: a Start may add components, which start in this same pass.
    for (size_t i = 0; i < startQueue_.size(); ++i) {
        Component* c = startQueue_[i];
        c->startQueued_ = false;
        // A component disabled before its first start is dropped here; with its queued flag
        // cleared, enabling it again queues it anew.
        if (c->removed_ || !c->running_ || c->started_) continue;
        c->started_ = true;
        Guard(c, "Start", [&] { c->Start(); });
    }
    startQueue_.clear();
}

void World::RunFixedStep(float step) {
    inFixedStep_ = true;
    // Index loop over the count at the start: components made during the step join the next one.
    const size_t n = fixedUpdaters_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = fixedUpdaters_[i];
        if (!c || !c->running_ || !c->started_ || c->owner_->destroyed_) continue;
        Guard(c, "FixedUpdate", [&] { c->FixedUpdate(step); });
    }
    // Done after the loop, since erasing inside it would shift entries not yet visited.
    std::erase_if(fixedUpdaters_, [](const Component* c) { return !c || c->noFixedUpdate_; });
    RunHooks(Phase::FixedStep, step);
    inFixedStep_ = false;
}

void World::RunUpdates(float dt) {
    // Components added during the pass lie beyond this count and wait for a later frame.
    const size_t n = updaters_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = updaters_[i];
        if (!c || !c->running_ || !c->started_ || c->owner_->destroyed_) continue;
        Guard(c, "Update", [&] { c->Update(dt); });
    }
    std::erase_if(updaters_, [](const Component* c) { return !c || c->noUpdate_; });
}

void World::RunRemovals() {
    // Destroying may queue more destruction (OnDestroy handlers); drain until quiet.
    while (!destroyQueue_.empty() || !destroyComponentQueue_.empty()) {
        // The queue is moved out so callbacks can append to it while this batch is walked.
        auto comps = std::move(destroyComponentQueue_);
        destroyComponentQueue_.clear();
        for (auto& w : comps) {
            if (auto c = w.lock()) DestroyComponentNow(c.get());
        }
        auto objs = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& w : objs) {
            if (auto o = w.lock()) DestroyNow(o.get());
        }
    }
    if (needsCompact_) Compact();
}

void World::Compact() {
    all_.erase(std::remove(all_.begin(), all_.end(), nullptr), all_.end());
    needsCompact_ = false;
}

int World::AddHook(Phase phase, Hook hook) {
    const int id = nextHookId_++;
    hooks_.push_back({id, phase, std::move(hook)});
    return id;
}

void World::RemoveHook(int id) {
    hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [&](const HookEntry& h) { return h.id == id; }),
                 hooks_.end());
}

void World::RunHooks(Phase phase, float dt) {
    // Iterates over a copy, so hooks may add or remove hooks; a change takes effect at the next
    // run, and a hook removed midway still runs in this one.
    const auto hooks = hooks_;
    for (const auto& h : hooks) {
        if (h.phase != phase) continue;
        Guard(nullptr, "hook", [&] { h.hook(dt); });
    }
}

void World::Frame(float dt) {
    ++frameCount_;
    deltaTime_ = dt;
    time_ += dt;
    RunStarts();
    fixedAccumulator_ += dt;
    int steps = 0;
    // With a step of 0.02, a frame of 0.05 runs two steps and carries 0.01 over. The small
    // tolerance keeps rounding from delaying a step that is due.
    while (fixedAccumulator_ + 1e-9 >= fixedDeltaTime_ && steps < maxFixedSteps_) {
        fixedAccumulator_ -= fixedDeltaTime_;
        RunFixedStep(fixedDeltaTime_);
        ++steps;
    }
    // Drops the backlog after a long frame: 1 second at 0.02 with a limit of 10 leaves 0.8, cut to
    // 0.02, so the next frames do not have to catch up.
    if (steps == maxFixedSteps_) fixedAccumulator_ = std::min<double>(fixedAccumulator_, fixedDeltaTime_);
    RunHooks(Phase::Input, dt);
    RunUpdates(dt);
    RunRoutines();
    RunRemovals();
    scenes_->Tick();
    RunHooks(Phase::Services, dt);
    RunHooks(Phase::EndOfFrame, dt);
}

void World::ReportException(const Component* c, const char* callback, std::exception_ptr error) {
    std::string text = "unknown error";
    std::string stack;
    try {
        // Rethrown to recover the type: Error also supplies a stack trace, and anything that is
        // not a standard exception keeps the default text.
        std::rethrow_exception(error);
    } catch (const Error& e) {
        text = e.what();
        stack = e.stackTrace();
    } catch (const std::exception& e) {
        text = e.what();
    } catch (...) {
    }
    std::string where = c ? c->TypeName() + "." + callback + " (" + c->gameObject().path() + ")" : callback;
    Log::Exception(text, "  in " + where + "\n" + stack);
}

}  // namespace sa
