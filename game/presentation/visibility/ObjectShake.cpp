#include "game/presentation/visibility/ObjectShake.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Random.h"
#include "game/core/CoreKeys.h"
#include "game/core/store/PlayerStore.h"

namespace game {

void ObjectShake::Shake() {
    if (intensity_ > 0.f) return;
    if (PlayerStore::HasStore() && PlayerStore::IsUnlocked(CoreKeys::kReducedMotion)) return;  // calm motion
    // Shaken before its first start (shown and shaken in one go): the pose to return to is this one.
    RememberStartPose();
    originPosition_ = transform().position();
    if (const auto* rect = gameObject().GetComponent<sa::RectTransform>()) originAnchored_ = rect->anchoredPosition();
    originRotation_ = transform().rotation();
    intensity_ = shake_intensity;
    if (stopRoutine_ != 0) StopRoutine(stopRoutine_);
    stopRoutine_ = isActiveAndEnabled() ? StartRoutine(StopLater()) : 0;
    if (stopRoutine_ == 0) Finish();  // a hidden object cannot run its stop: no shake at all
}

void ObjectShake::Start() {
    RememberStartPose();
}

void ObjectShake::Update(float) {
    const float i = intensity_;
    if (i <= 0.f) return;
    sa::Random& random = sa::Random::Default();
    // An interface element is placed by its rect, not by its transform: its rect jitters.
    if (auto* rect = gameObject().GetComponent<sa::RectTransform>()) {
        const sa::Vec3 d = random.InsideUnitSphere() * i;
        rect->SetAnchoredPosition({originAnchored_.x + d.x, originAnchored_.y + d.y});
    } else {
        transform().SetPosition(originPosition_ + random.InsideUnitSphere() * i);
    }
    const sa::Quat& o = originRotation_;
    sa::Quat q{o.x + random.Range(-i, i) * 0.2f * rotationAxis[0],
               o.y + random.Range(-i, i) * 0.2f * rotationAxis[1],
               o.z + random.Range(-i, i) * 0.2f * rotationAxis[2],
               o.w + random.Range(-i, i) * 0.2f * rotationAxis[3]};
    transform().SetRotation(q);
}

void ObjectShake::OnDisable() {
    // Hiding the object stops its routines, so the stop would never come: end the shake now, or the
    // object would stay "shaking" for good and never shake again.
    if (intensity_ > 0.f) Finish();
}

void ObjectShake::RememberStartPose() {
    if (startRemembered_) return;
    startRemembered_ = true;
    startLocalPosition_ = transform().localPosition();
}

void ObjectShake::Finish() {
    stopRoutine_ = 0;
    transform().SetRotation(originRotation_);
    if (auto* rect = gameObject().GetComponent<sa::RectTransform>(); rect && intensity_ > 0.f)
        rect->SetAnchoredPosition(originAnchored_);
    intensity_ = 0.f;
    if (forceOriginalLocalPos) transform().SetLocalPosition(startLocalPosition_);
}

sa::Routine ObjectShake::StopLater() {
    co_await sa::WaitSeconds{seconds};
    Finish();
}

}  // namespace game
