/*
 * Turns the registry's state into readable names and messages. Entries and requirements are looked
 * up by type, and a provider counts as live while its weak reference has not expired, so a
 * destroyed one reads as unbound without anyone unbinding it.
 */
#include "engine/core/Services.h"

#include <cxxabi.h>

#include <cstdlib>

namespace sa {

std::string Services::NameOf(std::type_index type) {
    int status = 0;
    // The demangled text is a malloc buffer, hence the free below; on failure it is null, which
    // free accepts, and the raw type name is used.
    char* dem = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && dem) ? dem : type.name();
    std::free(dem);
    return name;
}

std::string Services::ReasonFor(std::type_index type) const {
    auto it = entries_.find(type);
    if (it == entries_.end()) {
        auto req = required_.find(type);
        return (req != required_.end() ? req->second : NameOf(type)) + " is not bound";
    }
    const Entry& e = it->second;
    // Tested before life, because a declared absence holds no provider and would otherwise read as
    // expired.
    if (e.absent) return e.name + " is absent: " + e.absentReason;
    if (e.life.expired()) return e.name + " is not bound (its provider is gone)";
    return e.name + " is bound";
}

std::vector<std::string> Services::MissingRequired() const {
    std::vector<std::string> out;
    for (const auto& [type, name] : required_) {
        auto it = entries_.find(type);
        if (it == entries_.end() || (!it->second.absent && it->second.life.expired())) out.push_back(name);
    }
    return out;
}

std::vector<std::string> Services::Absences() const {
    std::vector<std::string> out;
    for (const auto& [type, e] : entries_) {
        if (e.absent) out.push_back(e.name + ": " + e.absentReason);
    }
    return out;
}

void Services::Clear() {
    entries_.clear();
    required_.clear();
}

}  // namespace sa
