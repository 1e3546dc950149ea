/*
 * Names the power module that serves a department and adjusts that module's energy load. A caller
 * turns the department name into an id, finds the module by it and passes the module to the
 * remaining methods. No record is kept of who added what, so a Detach must pass the same figure as
 * the Attach it undoes.
 */
#include "game/tables/framework/TableEnergyLink.h"

#include <array>
#include <utility>

#include "engine/util/FloatMath.h"
#include "game/agency/energy/EEEnergyGenerator.h"

namespace game {

std::string TableEnergyLink::ModuleIdForDepartment(std::string_view departmentName) {
    // A department is known by its title or by its floor's root object ("<code>Department").
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 10> kModules{{
        {"Accounting Department", "AccountingModule"},
        {"Department of Star Exploration", "StarExplorationModule"},
        {"Department of Extraplanetary Exploration", "ExtraplanetaryModule"},
        {"Department of Atmospheric Defense", "DefenseModule"},
        {"Extraterrestrial Department", "AlienModule"},
        {"AccountingDepartment", "AccountingModule"},
        {"StarExplorationDepartment", "StarExplorationModule"},
        {"ExtraplanetaryExplorationDepartment", "ExtraplanetaryModule"},
        {"AtmosphericDefenseDepartment", "DefenseModule"},
        {"ExtraterrestrialDepartment", "AlienModule"},
    }};
    // The match is exact, case and spaces included. Each department is listed under two names, so
    // "Accounting Department" and "AccountingDepartment" both give "AccountingModule".
    for (const auto& [department, module] : kModules)
        if (department == departmentName) return std::string(module);
    return {};
}

EEEnergyGenerator* TableEnergyLink::Find(std::string_view moduleId) {
    return EEEnergyGenerator::FindEnergyModuleByID(moduleId);
}

// A capacity of exactly zero counts as no charge.
bool TableEnergyLink::HasCharge(const EEEnergyGenerator& module) {
    return module.capacity > 0;
}

void TableEnergyLink::Attach(EEEnergyGenerator& module, int energyConsume) {
    module.energyFactorization = sa::FloatMath::SaturatingAdd(module.energyFactorization, energyConsume);
}

void TableEnergyLink::Detach(EEEnergyGenerator& module, int energyConsume) {
    module.energyFactorization = sa::FloatMath::SaturatingAdd(module.energyFactorization, -energyConsume);
}

}  // namespace game
