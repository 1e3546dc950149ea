/*
 * Declares the scene tree node and defines its component templates. Shared pointers run downwards,
 * from an object to its children and components, while the way up is a plain pointer. Lookups test
 * types with dynamic_cast, so asking for a base class or interface also finds derived components,
 * and they pass over components already marked removed. The subtree searches are built on
 * ForEachDescendant, which visits a parent before its children and siblings in list order.
 */
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace sa {

class World;

// A node of the scene tree: a name, a transform, an active flag and components.
class GameObject : public std::enable_shared_from_this<GameObject> {
public:
    GameObject(World& world, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    World& world() const { return world_; }
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    uint64_t id() const { return id_; }

    // Tree.
    GameObject* parent() const { return parent_; }
    GameObject* root();
    // Re-parents; with worldPositionStays the world pose is kept, else the local one.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    size_t childCount() const { return children_.size(); }
    GameObject* child(size_t index) const;
    // Child by path of names joined by '/', e.g. "XPIcon/Level".
    GameObject* Find(std::string_view path) const;
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    // The huge index is clamped to the end of the sibling list.
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    // Names from the scene root down, joined by '/'.
    std::string path() const;
    template <typename F>
    void ForEachDescendant(F&& f, bool includeSelf = true);

    // Activation.
    bool activeSelf() const { return activeSelf_; }
    // The cached result of this object's own flag and its ancestors' state, kept up to date by
    // RefreshActive; activeSelf is the own flag alone.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool destroyed() const { return destroyed_; }
    bool everActivated() const { return everActivated_; }

    // Components. Adding to an active object runs created and enabled before this returns.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args);
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false);
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false);
    template <typename T>
    T* GetComponentInParent();
    // May still hold components marked for removal, which the GetComponent family skips.
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }
    // Removes a component at once (its disabled and destroyed run now).
    void RemoveComponentImmediate(Component* c);

    Handle<GameObject> handle() { return Handle<GameObject>(this); }

private:
    friend class World;
    friend class Component;
    friend class SceneManager;
    Component* Attach(std::shared_ptr<Component> c);
    void RefreshActive(bool parentActive);
    void DetachFromParent();

    World& world_;
    std::string name_;
    std::string tag_;
    int layer_ = 0;
    uint64_t id_ = 0;
    Transform transform_;
    // Null for a root, which sits in the world's root list instead. Not an owner.
    GameObject* parent_ = nullptr;
    // The order here is the sibling order that siblingIndex reports and SetSiblingIndex changes.
    std::vector<std::shared_ptr<GameObject>> children_;
    std::vector<std::shared_ptr<Component>> components_;
    bool activeSelf_ = true;
    // Starts false although activeSelf_ starts true, so the first refresh that finds the object
    // active counts as a change and activates its components.
    bool activeInHierarchy_ = false;
    // Set on the first activation and left set when the object is switched off again.
    bool everActivated_ = false;
    bool destroyed_ = false;
    bool held_ = false;            // made inside an open build: dormant until it closes
    bool keepAcrossLoads_ = false;  // roots only
};

template <typename T, typename... Args>
T* GameObject::AddComponent(Args&&... args) {
    auto c = std::make_shared<T>(std::forward<Args>(args)...);
    // Taken before the move empties c; it also keeps the type T, which Attach's return value has
    // lost.
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
}

template <typename T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        if (c->removed_) continue;
        // Components are tried in the order they were added, so the oldest match is returned.
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
        if (c->removed_) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
}

template <typename F>
void GameObject::ForEachDescendant(F&& f, bool includeSelf) {
    if (includeSelf) f(*this);
    // Index loop: f may add children.
    for (size_t i = 0; i < children_.size(); ++i) {
        // Holds the child by its own shared pointer: f may detach it or make children_ reallocate
        // while the call below is still inside it.
        auto keep = children_[i];
        keep->ForEachDescendant(f, true);
    }
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) {
    T* found = nullptr;
    ForEachDescendant([&](GameObject& o) {
        // The walk cannot be cut short, so once something is found the remaining visits return at
        // once. This object is searched first, before its descendants.
        if (found || (!includeInactive && !o.activeInHierarchy())) return;
        found = o.GetComponent<T>();
    });
    return found;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) {
    std::vector<T*> out;
    ForEachDescendant([&](GameObject& o) {
        // Skips only this object's components; the walk still goes on to its children, which fail
        // the same test while an ancestor is inactive.
        if (!includeInactive && !o.activeInHierarchy()) return;
        for (T* t : o.GetComponents<T>()) out.push_back(t);
    });
    return out;
}

template <typename T>
T* GameObject::GetComponentInParent() {
    // Starts with this object itself and, unlike the searches downwards, does not ask whether an
    // object is active.
    for (GameObject* o = this; o; o = o->parent()) {
        if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}

}  // namespace sa
