/*
 * Keeps the scene tree and carries activation through it. A parent's children_ list, or the
 * world's root list, holds each object by shared pointer while parent_ is a plain back pointer, so
 * a move must change both. SetActive and SetParent end in RefreshActive, which works out the
 * combined flag, has the world switch the components and then goes down to the children.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/World.h"

namespace sa {

GameObject::GameObject(World& world, std::string name) : world_(world), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

GameObject* GameObject::root() {
    GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

GameObject* GameObject::child(size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* node = this;
    // An empty path gives this object itself. For "XPIcon/Level" the first turn picks the direct
    // child XPIcon and leaves "Level"; a part without a match makes node null and ends the search.
    // Among children of the same name, the first one not destroyed wins.
    while (!path.empty() && node) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& c : node->children_) {
            if (!c->destroyed_ && c->name_ == part) {
                next = c.get();
                break;
            }
        }
        node = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(node);
}

int GameObject::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : world_.roots_;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) return static_cast<int>(i);
    }
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : world_.roots_;
    const int current = siblingIndex();
    auto self = list[current];
    list.erase(list.begin() + current);
    // Clamped after the erase, so the upper limit is the end of the shortened list: with 3
    // siblings, 1 << 30 becomes 2 and the object goes last.
    const int clamped = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + clamped, self);
}

std::string GameObject::path() const {
    if (!parent_) return name_;
    return parent_->path() + "/" + name_;
}

void GameObject::DetachFromParent() {
    auto& list = parent_ ? parent_->children_ : world_.roots_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == this) {
            list.erase(it);
            break;
        }
    }
    parent_ = nullptr;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    for (GameObject* p = parent; p; p = p->parent_) {
        if (p == this) return;  // would make a cycle
    }
    // Read before the move, while the old parent still defines the world pose.
    const Vec3 pos = transform_.position();
    const Quat rot = transform_.rotation();
    const Vec3 scale = transform_.lossyScale();
    // Keeps this object alive while neither the old list nor the new one holds it.
    auto self = shared_from_this();
    DetachFromParent();
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(self);
    } else {
        world_.roots_.push_back(self);
    }
    if (worldPositionStays) {
        const Vec3 parentScale = parent ? parent->transform().lossyScale() : Vec3::One();
        auto safe = [](float n, float d) { return d == 0.f ? 0.f : n / d; };
        transform_.SetRotation(rot);
        transform_.SetPosition(pos);
        // World scale 2 under a parent scale of 4 gives local 0.5; a zero parent axis gives 0
        // instead of a division by zero.
        transform_.SetLocalScale({safe(scale.x, parentScale.x), safe(scale.y, parentScale.y),
                                  safe(scale.z, parentScale.z)});
    }
    RefreshActive(parent ? parent->activeInHierarchy_ : true);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::RefreshActive(bool parentActive) {
    const bool want = parentActive && activeSelf_ && !held_ && !destroyed_;
    if (want != activeInHierarchy_) {
        activeInHierarchy_ = want;
        if (want) everActivated_ = true;
        // Copy: callbacks may add or remove components.
        auto comps = components_;
        for (auto& c : comps) {
            // An earlier callback in this loop may have removed this component.
            if (c->removed_ || c->owner_ != this) continue;
            if (want) {
                world_.ActivateComponent(c.get());
            } else if (c->running_) {
                world_.DisableComponent(c.get());
            }
            // A callback may have flipped our state again; stop fanning out stale news.
            if (activeInHierarchy_ != want) return;
        }
    }
    // Children are visited even if this object's own state did not change. The copy keeps them
    // alive and the loop valid when callbacks alter the tree, and the parent check skips a child
    // that has moved away.
    auto kids = children_;
    for (auto& k : kids) {
        if (k->parent_ == this) k->RefreshActive(activeInHierarchy_);
    }
}

Component* GameObject::Attach(std::shared_ptr<Component> c) {
    c->owner_ = this;
    Component* raw = c.get();
    components_.push_back(std::move(c));
    world_.Register(raw);
    // Comes last because callbacks may already use the owner, look the component up or reach the
    // world.
    if (activeInHierarchy_) world_.ActivateComponent(raw);
    return raw;
}

void GameObject::RemoveComponentImmediate(Component* c) {
    if (!c || c->owner_ != this || c->removed_) return;
    world_.DestroyComponentNow(c);
}

}  // namespace sa
