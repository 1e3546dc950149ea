/*
 * Keeps builder functions by name and runs one inside a world build, so what it makes stays
 * dormant until its fields and position are set.
 */
#include "engine/core/Templates.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace sa {

Templates& Templates::Default() {
    static Templates templates;
    return templates;
}

void Templates::Register(std::string name, Builder builder) { builders_[std::move(name)] = std::move(builder); }

bool Templates::Has(std::string_view name) const { return builders_.find(name) != builders_.end(); }

GameObject* Templates::Instantiate(World& world, std::string_view name, GameObject* parent,
                                   std::optional<Vec3> worldPosition) {
    auto it = builders_.find(name);
    if (it == builders_.end()) {
        // The insertion succeeds only once per name, so repeated requests do not flood the log.
        if (reportedMissing_.emplace(name).second) Log::Error("no template named \"" + std::string(name) + "\"");
        return nullptr;
    }
    world.BeginBuild();
    GameObject* made = nullptr;
    try {
        made = it->second(world, parent);
        if (made && worldPosition) made->transform().SetPosition(*worldPosition);
    } catch (...) {
        // Without this a throwing builder would leave the build open, and later objects would stay
        // held.
        world.EndBuild();
        throw;
    }
    world.EndBuild();
    return made;
}

}  // namespace sa
