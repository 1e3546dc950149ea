#pragma once
#include <memory>
#include <stdexcept>

namespace sa {

// A reference to an engine-owned object or component that reads as missing once it is destroyed.
// Using a missing handle throws (a caught error in the frame loop), never undefined behaviour.
template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(std::weak_ptr<void> owner, T* ptr) : owner_(std::move(owner)), ptr_(ptr) {}
    // From anything that derives from std::enable_shared_from_this (objects and components).
    explicit Handle(T* ptr) : owner_(ptr ? ptr->weak_from_this() : std::weak_ptr<void>{}), ptr_(ptr) {}
    template <typename U>
    Handle(const Handle<U>& other) : owner_(other.owner_), ptr_(other.ptr_) {}

    T* get() const { return owner_.expired() ? nullptr : ptr_; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &Deref(); }
    T& operator*() const { return Deref(); }
    bool operator==(const Handle& o) const { return get() == o.get(); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    template <typename U>
    friend class Handle;
    T& Deref() const {
        T* p = get();
        if (!p) throw std::runtime_error("use of a destroyed object");
        return *p;
    }
    std::weak_ptr<void> owner_;
    T* ptr_ = nullptr;
};

}  // namespace sa
