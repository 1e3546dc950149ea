#include "game/presentation/audio/Mouth.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace game {

Mouth* Mouth::GetMouth() {
    // Looked up in the world each time (the world keeps its members by type, so this costs the
    // matches): a mouth remembered across worlds would speak for a scene that is gone.
    sa::World* world = sa::World::Current();
    if (!world) return nullptr;
    Mouth* last = nullptr;
    world->VisitObjectsOfType<Mouth>(
        [&last](Mouth* m) {
            last = m;
            return false;
        },
        true);
    return last;
}

void Mouth::Mute() {
    MoveToward(kClosedScale, world().deltaTime());
    mute = true;
}

void Mouth::Update(float dt) {
    if (mute || horizontalScales.empty()) {
        MoveToward(kClosedScale, dt);
        return;
    }
    count += dt;
    if (count >= delay) {
        count = 0.f;
        index = (index + 1) % static_cast<int>(horizontalScales.size());
    }
    // A list shortened by the scene while speaking must not be read past its end.
    if (index < 0 || index >= static_cast<int>(horizontalScales.size())) index = 0;
    MoveToward(horizontalScales[static_cast<size_t>(index)], dt);
}

void Mouth::MoveToward(const sa::Vec3& target, float dt) {
    const float t = std::clamp(dt * speed, 0.f, 1.f);
    const sa::Vec3 s = transform().localScale();
    transform().SetLocalScale(
        {s.x + (target.x - s.x) * t, s.y + (target.y - s.y) * t, s.z + (target.z - s.z) * t});
}

}  // namespace game
