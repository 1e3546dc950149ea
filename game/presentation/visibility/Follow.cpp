#include "game/presentation/visibility/Follow.h"

#include "engine/core/Transform.h"
#include "game/presentation/visibility/Motion.h"

namespace game {

Follow* Follow::StartAnimation(sa::GameObject& obj, sa::GameObject* target, float speed,
                               float minFinishDistance, Finish onFinish) {
    auto* f = obj.AddComponent<Follow>();
    f->target = target ? target->handle() : sa::Handle<sa::GameObject>{};
    f->speed = speed;
    f->minFinishDistance = minFinishDistance;
    f->onFinish = std::move(onFinish);
    return f;
}

void Follow::Update(float dt) {
    // A target that went away (its counter's scene was left) leaves the object where it is.
    sa::GameObject* t = target.get();
    if (!t || t->destroyed()) return;
    const sa::Vec3 goal = t->transform().position();
    const sa::Vec3 now = immediate ? goal : Motion::MoveTowards(transform().position(), goal, speed * dt);
    transform().SetPosition(now);
    if (useOnFinish && onFinish && (goal - now).Length() <= minFinishDistance) {
        const Finish finish = onFinish;  // the callback may destroy this component
        finish(gameObject());
    }
}

}  // namespace game
