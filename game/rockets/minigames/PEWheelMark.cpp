/*
 * Drops marks on a timer and keeps them in a queue, oldest first, so trimming takes from the
 * front.
 */
#include "game/rockets/minigames/PEWheelMark.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"

namespace game {

void PEWheelMark::Update(float dt) {
    if (count >= kPeriod) {
        Mark();
        count = 0.f;
    }
    count += dt;
}

void PEWheelMark::Mark() {
    sa::GameObject* rover = player.get();
    if (!rover) return;
    sa::GameObject* mark = sa::Templates::Default().Instantiate(world(), markRes, markLayer.get(),
                                                                transform().position());
    if (!mark) return;
    // The place comes from this object, the angle from the rover.
    mark->transform().SetEulerZ(rover->transform().eulerZ() + 90.f);
    marks_.emplace_back(mark);
    while (static_cast<int>(marks_.size()) > maxMarks) {
        // A mark already destroyed elsewhere has an empty handle, but its entry must still go.
        if (sa::GameObject* old = marks_.front().get()) world().Destroy(old);
        marks_.pop_front();
    }
}

}  // namespace game
