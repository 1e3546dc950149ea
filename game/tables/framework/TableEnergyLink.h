#pragma once
#include <string>
#include <string_view>

namespace game {

class EEEnergyGenerator;

// Where a table meets its department's power module: the department-to-module naming and the
// lookup, kept here so the rest of the table code does not depend on how modules are found.
class TableEnergyLink {
  public:
    // The module id of a department, by the name of the department's root object; empty for a name
    // that is no department.
    static std::string ModuleIdForDepartment(std::string_view departmentName);
    static EEEnergyGenerator* Find(std::string_view moduleId);
    static bool HasCharge(const EEEnergyGenerator& module);
    static void Attach(EEEnergyGenerator& module, int energyConsume);
    static void Detach(EEEnergyGenerator& module, int energyConsume);
};

}  // namespace game
