#pragma once

namespace sa {
class World;
}

namespace scenes {

// The departments' screens on canvas "DepartmentUi": the buy dialog "DepartmentBuyDialog" with one
// offer per department ("Offers/<code>/Price"), the announcement "NewDepartment", the shared
// "EnterButton", the module dialog "PowerModuleDialog", and the leave button in the bottom bar.
void BuildDepartmentUi(sa::World& world);

}  // namespace scenes
