#pragma once
// Playtest roads that several scene tests start from, so a change to the road is made once.
#include <string>

namespace test_support {

// From the loading screen, in English with the guided conversations done and `settings` (more
// "set-int" lines) stored before Play, to standing on the agency map.
inline std::string RoadOntoTheMap(const std::string& settings = "") {
    return "wait 3.5\n"
           "tap BeginCanvas/SwitchTheme/Content/Languages/en-US\n"
           "wait 1.5\n"
           "set-int prop_did_welcome_tutorial 1\n"
           "set-int prop_did_department_tutorial 1\n"
           "set-int prop_did_sell_tutorial 1\n" +
           settings +
           "tap BeginCanvas/SwitchTheme/Content/ThemeChoiceGroup/Play\n"
           "wait 2.5\n";
}

// From the loading screen, in English with the guided conversations done, through buying the Star
// Exploration department with `money` to spend, to standing on its floor with the level-up closed.
inline std::string RoadIntoStarExploration(int money) {
    return RoadOntoTheMap("set-int prop_money " + std::to_string(money) + "\n") +
           "tap AgencyMap/Plot1\n"
           "wait 0.5\n"
           "tap DepartmentUi/DepartmentBuyDialog/Offers/StarExploration/Price\n"
           "wait 0.5\n"
           "tap DepartmentUi/NewDepartment/Close\n"
           "wait 0.5\n"
           "tap Popups/LevelUp/Close\n"
           "wait 0.5\n"
           "tap AgencyMap/StarExploration\n"
           "wait 0.5\n"
           "tap DepartmentUi/EnterButton\n"
           "wait 2.5\n"
           "tap Popups/LevelUp/Close\n";
}

}  // namespace test_support
