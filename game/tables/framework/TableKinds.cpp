/*
 * Keeps the builders of the table kinds and makes tables from them by name. Registering stores a
 * builder both in this map and in the shared templates; Instantiate consults the map first and
 * then builds through the templates, so a template registered elsewhere is not enough to make a
 * table.
 */
#include "game/tables/framework/TableKinds.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/tables/framework/TableBehaviour.h"

namespace game {

TableKinds& TableKinds::Default() {
    static TableKinds kinds;
    return kinds;
}

void TableKinds::Register(std::string res, Builder builder) {
    // The templates get their copy first, because the next line moves both the name and the
    // builder away.
    sa::Templates::Default().Register(kTemplatePrefix + res, builder);
    kinds_[std::move(res)] = std::move(builder);
}

bool TableKinds::Has(std::string_view res) const {
    return kinds_.find(res) != kinds_.end();
}

std::vector<std::string> TableKinds::Names() const {
    std::vector<std::string> out;
    for (const auto& [name, builder] : kinds_) out.push_back(name);
    return out;
}

TableBehaviour* TableKinds::Instantiate(sa::World& world, std::string_view res, sa::GameObject* parent) {
    // The set is shared by both failures below, so a name already logged for one reason stays
    // quiet for the other.
    auto report = [this, res](const char* why) {
        if (reported_.insert(std::string(res)).second)
            sa::Log::Warning(std::string(why) + " \"" + std::string(res) + "\": no table");
    };
    if (!Has(res)) {
        report("Unknown table kind");
        return nullptr;
    }
    sa::GameObject* object =
        sa::Templates::Default().Instantiate(world, std::string(kTemplatePrefix) + std::string(res), parent);
    TableBehaviour* table = object ? object->GetComponent<TableBehaviour>() : nullptr;
    if (!table) {
        // An object without a table component is destroyed here, so a failed call leaves no stray
        // child under the parent.
        if (object) world.Destroy(object);
        report("Template without a table for kind");
    }
    return table;
}

}  // namespace game
