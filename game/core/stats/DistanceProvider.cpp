/*
 * Writes the distance as text on each frame; when either object is gone, the last text stays.
 */
#include "game/core/stats/DistanceProvider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/util/FloatText.h"

namespace game {

void DistanceProvider::Update(float) {
    sa::GameObject* from = a.get();
    sa::GameObject* to = b.get();
    if (!from || !to) return;
    const sa::Vec3 p = from->transform().position();
    const sa::Vec3 q = to->transform().position();
    // Depth is ignored: (0, 0, 5) and (3, 4, 0) give 5.
    const float d = std::hypot(p.x - q.x, p.y - q.y);
    Show(sa::FloatText::FormatGeneral(d, 7) + " " + unit);
}

}  // namespace game
