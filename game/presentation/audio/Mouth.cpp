#include "game/presentation/audio/Mouth.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/World.h"

namespace game {

namespace {
sa::Handle<Mouth>& Registered() {
    static sa::Handle<Mouth> mouth;
    return mouth;
}
}  // namespace

Mouth* Mouth::GetMouth() {
    if (Mouth* m = Registered().get()) return m;
    sa::World* world = sa::World::Current();
    Mouth* found = world ? world->FindObjectOfType<Mouth>(true) : nullptr;
    Registered() = sa::Handle<Mouth>(found);
    return found;
}

void Mouth::Awake() {
    Registered() = sa::Handle<Mouth>(this);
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
