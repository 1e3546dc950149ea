/*
 * Deactivates its own object a tenth of a second after starting, by way of a routine.
 */
#include "game/agency/departments/DepartmentScene.h"

#include "engine/core/GameObject.h"

namespace game {

void DepartmentScene::Start() {
    StartRoutine(HideSoon());
}

sa::Routine DepartmentScene::HideSoon() {
    co_await sa::WaitSeconds{kHideAfterSeconds};
    gameObject().SetActive(false);
}

}  // namespace game
