#pragma once
#include <cstdint>

namespace sa {
class World;
}

namespace scenes {

// The agency seen from outside (root "AgencyMap": grounds, plots "Plot1".."Plot5", buildings) and the
// department interiors (roots "<code>Department", each with its floor, its free table places
// "Slots/Slot1".."Slot6" and its "PowerModule").
void BuildAgencyMap(sa::World& world);

struct AgencyDepartment {
    const char* code;      // ownership flag and building object name
    const char* name;      // the interior's name, in English
    const char* art;       // sprite stem: agency_building_<art>, agency_icon_<art>, agency_floor_<art>
    const char* moduleId;  // its power module
    std::int32_t price;
    std::int32_t level;
    std::int32_t popularity;
};

// In the buy dialog's order. The first is free so that a new agency can open its first department.
inline constexpr AgencyDepartment kAgencyDepartments[] = {
    {"StarExploration", "Department of Star Exploration", "star", "StarExplorationModule", 0, 1, 10},
    {"Accounting", "Accounting Department", "accounting", "AccountingModule", 25000, 3, 40},
    {"ExtraplanetaryExploration", "Department of Extraplanetary Exploration", "extraplanetary",
     "ExtraplanetaryModule", 100000, 5, 80},
    {"AtmosphericDefense", "Department of Atmospheric Defense", "defense", "DefenseModule", 250000, 8, 150},
    {"Extraterrestrial", "Extraterrestrial Department", "alien", "AlienModule", 1000000, 12, 300},
};

}  // namespace scenes
