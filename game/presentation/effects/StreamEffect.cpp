/*
 * Sends a counted stream of icons toward a target and tracks them until they land. Add arms the
 * stream and Update sends at most one icon a frame, when Paced allows. Each icon goes through
 * Send, Launch, Fly and Arrived, while flying_ holds its handle. Subclasses hook in at the pause,
 * the end of sending, each arrival and the last landing.
 */
#include "game/presentation/effects/StreamEffect.h"

#include <algorithm>

#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/ui/Animator.h"
#include "game/core/store/Player.h"
#include "game/presentation/effects/IconFlight.h"
#include "game/presentation/effects/RandomCircleThen.h"
#include "game/presentation/effects/ScreenPlacement.h"
#include "game/presentation/tags/MultiTag.h"

namespace game {

void StreamEffect::Add(sa::Vec3 position, int count) {
    if (!Player::IsParticlesEnabled()) return;
    startPos = position;
    // A count of zero or less sends nothing: the next Update ends the stream at once.
    amount = count;
    amountCounter = 0;
    counter = 0.f;
    speedFactorOverTime = 0.f;
    running_ = true;
    awaitingLanding_ = true;
    PauseLabel();
}

int StreamEffect::iconsInFlight() const {
    return static_cast<int>(std::count_if(flying_.begin(), flying_.end(), [](const auto& h) {
        const sa::GameObject* o = h.get();
        return o && !o->destroyed();
    }));
}

void StreamEffect::Update(float dt) {
    Prune();
    if (!Player::IsParticlesEnabled()) {
        // Switched off mid-stream: no more icons, and the label shows the balance again.
        running_ = false;
        amount = amountCounter = 0;
        speedFactorOverTime = 0.f;
        ResumeLabel();
        return;
    }
    if (!running_) {
        CheckLanded();
        return;
    }
    counter += dt;
    if (amountCounter < amount) speedFactorOverTime += dt;
    if (amountCounter < amount && Paced()) {
        Send();
        counter = 0.f;
        // Counted even when Send could not make an icon, so a missing canvas or template cannot
        // keep the stream running forever.
        ++amountCounter;
    }
    if (amountCounter >= amount) {
        // Must be cleared before CheckLanded, which returns early while a stream runs. If no icon
        // is in the air by now, that call reports the landing itself.
        running_ = false;
        amount = amountCounter = 0;
        speedFactorOverTime = 0.f;
        EffectSounds::Stop(EffectSounds::Source::Money);
        OnStreamEnd();
        CheckLanded();
    }
}

void StreamEffect::Send() {
    if (!canvas) {
        const auto tagged = MultiTag::FindObjectsContainingTag(kCanvasTag);
        if (!tagged.empty()) canvas = tagged.front()->handle();
    }
    sa::GameObject* parent = canvas.get();
    if (!parent) return;
    sa::GameObject* icon = sa::Templates::Default().Instantiate(world(), resource, parent);
    if (!icon) return;
    // Placed before Launch because RandomCircleThen scatters around the icon's own pivot.
    ScreenPlacement::Place(*icon, {startPos.x, startPos.y});
    flying_.push_back(icon->handle());
    Launch(*icon);
}

void StreamEffect::Launch(sa::GameObject& icon) {
    auto* scatter = icon.AddComponent<RandomCircleThen>();
    sa::Handle<sa::GameObject> iconRef = icon.handle();
    sa::Handle<sa::Component> self(this);
    scatter->eventOnFinish.AddListener([this, self, iconRef] {
        // The icon can outlive this component, so the handle is tested before anything touches
        // this.
        if (!self.get()) return;
        if (sa::GameObject* i = iconRef.get()) Fly(*i);
    });
}

void StreamEffect::Fly(sa::GameObject& icon) {
    sa::Handle<sa::Component> self(this);
    // If this component is gone when the icon lands, the callback still destroys the icon, through
    // the icon's own world.
    IconFlight::Start(icon, particlesTarget.get(), NextBend(), [this, self](sa::GameObject& landed) {
        if (self.get())
            Arrived(landed);
        else
            landed.world().Destroy(&landed);
    });
}

float StreamEffect::NextBend() {
    // Alternate sides so a stream fans out instead of queueing on one line.
    return (sent_++ % 2 == 0 ? 1.f : -1.f) * 0.2f;
}

void StreamEffect::Arrived(sa::GameObject& icon) {
    world().Destroy(&icon);
    OnArrive();
    if (!audioClip.empty()) EffectSounds::PlayOnce(source_, audioClip);
    if (sa::GameObject* t = particlesTarget.get()) {
        auto* pulse = t->GetComponent<sa::Animator>();
        // A pulse already playing is left to finish, so quick arrivals do not restart it.
        if (pulse && !pulse->playing()) pulse->SetTrigger("Play");
    }
    CheckLanded();
}

void StreamEffect::Prune() {
    std::erase_if(flying_, [](const auto& h) {
        // A handle may still resolve to an object already marked destroyed; both cases count as
        // gone.
        const sa::GameObject* o = h.get();
        return !o || o->destroyed();
    });
}

void StreamEffect::CheckLanded() {
    if (!awaitingLanding_ || running_) return;
    Prune();
    if (!flying_.empty()) return;
    // Cleared before the hook, so OnAllLanded runs once per wait and an Add made inside it keeps
    // its own flag.
    awaitingLanding_ = false;
    OnAllLanded();
}

}  // namespace game
