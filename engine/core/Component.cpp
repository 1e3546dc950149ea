/*
 * Forwards a component's requests to the world, passing the component itself as the one to switch
 * or as the owner of routines. The world is reached through owner_, so a component must be
 * attached before these calls; SetEnabled alone accepts a missing owner and then just stores the
 * flag.
 */
#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace sa {

Transform& Component::transform() const { return owner_->transform(); }

World& Component::world() const { return owner_->world(); }

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // On an inactive object only the flag changes here, without a callback.
    if (!owner_ || removed_ || !owner_->activeInHierarchy()) return;
    if (on && !running_) {
        owner_->world().EnableComponent(this);
    } else if (!on && running_) {
        owner_->world().DisableComponent(this);
    }
}

RoutineId Component::StartRoutine(Routine routine) { return world().StartRoutine(this, std::move(routine)); }

void Component::StopRoutine(RoutineId id) { world().StopRoutine(id); }

void Component::StopAllRoutines() { world().StopRoutinesOf(this); }

std::string Component::TypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* dem = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = (status == 0 && dem) ? dem : mangled;
    std::free(dem);
    // Drop namespaces: the log reads better with the bare class name.
    const auto colon = name.rfind("::");
    // For "sa::Foo" colon is 2, so the name starts at index 4.
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace sa
