/*
 * Runs one clip at a time as a pose laid over the object's rest state. Play copies the clip,
 * records the rest pose, then applies and fires whatever is due at time 0; Update advances the
 * time, applies the samples and fires events after them. Play, Reset and OnDisable each raise
 * generation_, so code that has just called an event handler can tell that the clip it was running
 * is gone.
 */
#include "engine/ui/Animator.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace sa {

const AnimClip* Animator::Find(const std::string& name) const {
    const auto it = clips_.find(name);
    return it != clips_.end() ? &it->second : AnimClip::Builtin(name);
}

bool Animator::SetTrigger(const std::string& name) {
    const AnimClip* clip = Find(name);
    if (!clip) {
        Log::Warning("Animator on " + gameObject().path() + ": no clip \"" + name + "\"");
        return false;
    }
    if (clip->activateAtStart) {
        gameObject().SetActive(true);
    } else if (!gameObject().activeSelf()) {
        return false;  // a hidden object has nothing to close or pulse
    }
    current_ = name;
    Play(*clip);
    return true;
}

// Looks the clip up by name again, so one replaced through AddClip plays in its new form. Does
// nothing before the first successful trigger.
void Animator::Restart() {
    if (const AnimClip* clip = current_.empty() ? nullptr : Find(current_)) {
        if (clip->activateAtStart) gameObject().SetActive(true);
        Play(*clip);
    }
}

void Animator::Reset() {
    playing_ = false;
    ++generation_;
    RestorePose();
}

void Animator::Play(const AnimClip& clip) {
    AnimClip copy = clip;  // `clip` may be clip_ itself
    clip_ = std::move(copy);
    // Calm motion: no growing and shrinking on the way, the clip's last scale at once.
    if (world().reducedMotion() && clip_.scale.size() > 1) clip_.scale = {{0.f, clip_.scale.back().value}};
    if (world().reducedMotion() && clip_.settleWhenCalm) {
        for (std::vector<AnimClip::Key>* keys : {&clip_.offsetX, &clip_.offsetY})
            if (keys->size() > 1) *keys = {{0.f, keys->back().value}};
        // With every time at 0, the FireEvents(0) below makes the calls within Play, and the zero
        // duration lets the next Update end the clip.
        for (AnimClip::Event& e : clip_.events) e.time = 0.f;
        clip_.duration = 0.f;
    }
    // FireEvents stops at the first event that is not yet due, so the list must be in time order;
    // events with equal times keep their order in the clip.
    std::stable_sort(clip_.events.begin(), clip_.events.end(),
                     [](const AnimClip::Event& a, const AnimClip::Event& b) { return a.time < b.time; });
    // Must come before Apply, which overwrites the pose. A pulse triggered again at its 1.15 peak
    // still matches appliedScale_, so the rest scale stays 1 and repeated pulses do not add up.
    CaptureRest();
    playing_ = true;
    time_ = 0.f;
    nextEvent_ = 0;
    ++generation_;
    Apply(0.f);
    FireEvents(0.f);
}

void Animator::Update(float dt) {
    if (!playing_) return;
    time_ += dt;
    if (clip_.loop && clip_.duration > 0.f && time_ >= clip_.duration) {
        FireEvents(clip_.duration);
        if (!playing_) return;
        while (time_ >= clip_.duration) time_ -= clip_.duration;
        nextEvent_ = 0;
    }
    const float t = std::min(time_, clip_.duration);
    Apply(t);
    const unsigned gen = generation_;
    FireEvents(time_ >= clip_.duration ? 1e30f : t);  // every event fires by the end
    // A handler may have started another clip or stopped this one; going on would end the new clip
    // and perhaps switch the object off.
    if (gen != generation_ || !playing_ || clip_.loop || time_ < clip_.duration) return;
    playing_ = false;
    if (clip_.deactivateAtEnd) gameObject().SetActive(false);
}

void Animator::FireEvents(float upTo) {
    const unsigned gen = generation_;
    while (playing_ && gen == generation_ && nextEvent_ < clip_.events.size() &&
           clip_.events[nextEvent_].time <= upTo) {
        // The call is copied and the index moved on first, because the handler may start another
        // clip, which replaces clip_.events and resets nextEvent_.
        const auto call = clip_.events[nextEvent_++].call;
        if (call) call();
    }
}

void Animator::OnDisable() {
    playing_ = false;
    ++generation_;
    RestorePose();
}

Vec3 Animator::Position() const {
    if (const auto* rt = gameObject().GetComponent<RectTransform>()) return Vec3(rt->anchoredPosition());
    return gameObject().transform().localPosition();
}

void Animator::SetPosition(const Vec3& p) {
    if (auto* rt = gameObject().GetComponent<RectTransform>()) {
        rt->SetAnchoredPosition(p.xy());
    } else {
        gameObject().transform().SetLocalPosition(p);
    }
}

void Animator::CaptureRest() {
    // Keep the rest pose while the object still shows our last pose; anything else moved it since.
    const Vec3 scale = gameObject().transform().localScale();
    const Vec3 pos = Position();
    if (!posed_ || scale != appliedScale_) restScale_ = scale;
    if (!posed_ || pos != appliedPos_) restPos_ = pos;
    const auto* g = gameObject().GetComponent<CanvasGroup>();
    const float alpha = g ? g->alpha() : 1.f;
    if (!posed_ || alpha != appliedAlpha_) restAlpha_ = alpha;
}

void Animator::Apply(float t) {
    Transform& tr = gameObject().transform();
    if (!clip_.scale.empty()) tr.SetLocalScale(restScale_ * AnimClip::Sample(clip_.scale, t));
    // Either curve is enough: an empty one samples as 0 and leaves its axis at rest.
    if (!clip_.offsetX.empty() || !clip_.offsetY.empty()) {
        SetPosition(restPos_ +
                    Vec3(AnimClip::Sample(clip_.offsetX, t), AnimClip::Sample(clip_.offsetY, t), 0.f));
    }
    if (!clip_.alpha.empty()) {
        auto* g = gameObject().GetComponent<CanvasGroup>();
        if (!g) g = gameObject().AddComponent<CanvasGroup>();
        g->SetAlpha(AnimClip::Sample(clip_.alpha, t));
    }
    posed_ = true;
    // Read back rather than taken from the samples: CanvasGroup clamps alpha, and the exact
    // comparisons in CaptureRest and RestorePose need what the object really holds.
    appliedScale_ = tr.localScale();
    appliedPos_ = Position();
    const auto* g = gameObject().GetComponent<CanvasGroup>();
    appliedAlpha_ = g ? g->alpha() : 1.f;
}

void Animator::RestorePose() {
    if (!posed_) return;
    posed_ = false;
    // Only what still shows our pose: a property game code set since then stays as it set it.
    Transform& tr = gameObject().transform();
    if (tr.localScale() == appliedScale_) tr.SetLocalScale(restScale_);
    if (Position() == appliedPos_) SetPosition(restPos_);
    auto* g = gameObject().GetComponent<CanvasGroup>();
    if (g && g->alpha() == appliedAlpha_) g->SetAlpha(restAlpha_);
}

}  // namespace sa
