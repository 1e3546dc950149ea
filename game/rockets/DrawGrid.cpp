/*
 * Creates two sets of line objects from templates at start, as children of this object, and keeps
 * handles to them so that Show and Hide can switch them; before Start there are no lines to
 * switch.
 */
#include "game/rockets/DrawGrid.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "game/core/store/ManagerLookup.h"

namespace game {

namespace {
sa::Handle<DrawGrid> remembered;
}  // namespace

DrawGrid* DrawGrid::GetDrawGrid() {
    return FindManager(remembered);
}

void DrawGrid::Start() {
    const sa::Vec3 at = transform().position();
    // Line i stands i cells up: with cells of 0.5, the last of 100 lines is 49.5 above the grid's
    // position.
    for (int i = 0; i < lineNumberHorizontal; ++i)
        if (sa::GameObject* line = sa::Templates::Default().Instantiate(
                world(), lineHorizontal, &gameObject(), sa::Vec3{at.x, at.y + gridSizeY * i, at.z}))
            lines.push_back(line->handle());
    for (int i = 0; i < lineNumberVertical; ++i)
        if (sa::GameObject* line = sa::Templates::Default().Instantiate(
                world(), lineVertical, &gameObject(), sa::Vec3{at.x + gridSizeX * i, at.y, at.z}))
            lines.push_back(line->handle());
}

void DrawGrid::SetShown(bool on) {
    for (auto& line : lines)
        if (sa::GameObject* o = line.get()) o->SetActive(on);
}

void DrawGrid::Show() {
    SetShown(true);
}

void DrawGrid::Hide() {
    SetShown(false);
}

}  // namespace game
