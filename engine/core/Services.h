#pragma once
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace sa {

// What one subsystem provides to another, looked up by interface type. Each world has one; a scene
// load clears it, so what a scene binds never outlives that scene. An interface is either bound to a
// provider, declared absent with its reason (a feature not built yet), or neither; a consumer names
// the interfaces it requires so that a missing binding shows as a list, not as a silent no-op.
class Services {
public:
    // Binds an owned provider (an adapter the scene assembly makes).
    template <typename I, typename P>
    void Bind(std::shared_ptr<P> provider) {
        I* iface = provider.get();
        Entry& e = entries_[typeid(I)];
        e = Entry{};
        e.name = NameOf(typeid(I));
        e.owned = std::move(provider);
        e.life = e.owned;
        e.ptr = iface;
    }
    // Binds a provider owned elsewhere (a component or object): it reads as unbound once destroyed.
    template <typename I, typename P>
    void Bind(P* provider) {
        Entry& e = entries_[typeid(I)];
        e = Entry{};
        e.name = NameOf(typeid(I));
        if (!provider) return;
        e.life = provider->weak_from_this();
        e.ptr = static_cast<I*>(provider);
    }
    // Declares that nothing provides the interface, and why; Get returns null and Reason says why.
    template <typename I>
    void Absent(std::string reason) {
        Entry& e = entries_[typeid(I)];
        e = Entry{};
        e.name = NameOf(typeid(I));
        e.absentReason = std::move(reason);
        e.absent = true;
    }
    template <typename I>
    void Unbind() {
        entries_.erase(typeid(I));
    }
    // Names an interface some part of the game cannot work without.
    template <typename I>
    void Require() {
        required_[typeid(I)] = NameOf(typeid(I));
    }

    // The provider, or null when unbound, absent or destroyed.
    template <typename I>
    I* Get() const {
        auto it = entries_.find(typeid(I));
        if (it == entries_.end() || it->second.absent || it->second.life.expired()) return nullptr;
        return static_cast<I*>(it->second.ptr);
    }
    // For a log line when Get returned null: "<name> is absent: <reason>" or "<name> is not bound".
    template <typename I>
    std::string Reason() const {
        return ReasonFor(typeid(I));
    }

    // Required interfaces neither bound to a live provider nor declared absent, by name.
    std::vector<std::string> MissingRequired() const;
    // Declared absences: "<name>: <reason>".
    std::vector<std::string> Absences() const;
    // Drops every binding, absence and requirement (a new scene starts empty).
    void Clear();

    static std::string NameOf(std::type_index type);

private:
    struct Entry {
        std::string name;
        std::shared_ptr<void> owned;
        std::weak_ptr<const void> life;
        void* ptr = nullptr;
        bool absent = false;
        std::string absentReason;
    };
    std::string ReasonFor(std::type_index type) const;

    std::map<std::type_index, Entry> entries_;
    std::map<std::type_index, std::string> required_;
};

}  // namespace sa
