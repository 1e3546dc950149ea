/*
 * Simulates adverts as a small state machine: Load marks a placement, Show turns it into the
 * playing video, and Close ends that video. Each outcome is queued as a report, and Deliver both
 * advances the countdown and hands the queue to the listener.
 */
#include "engine/services/LocalAdvertService.h"

#include <algorithm>

namespace sa {

void LocalAdvertService::Init(const std::string& gameId, AdvertListener* listener, bool testMode) {
    listener_ = listener;
    testMode_ = testMode;
    if (failInit || gameId.empty()) {
        initialised_ = false;
        Post([](AdvertListener& l) { l.OnInitFailed("the service refused the game id"); });
        return;
    }
    initialised_ = true;
    Post([](AdvertListener& l) { l.OnInitComplete(); });
}

void LocalAdvertService::Load(const std::string& placement) {
    // The reasons are string literals, so the pointer captured in the queued report is still valid
    // at delivery.
    const char* why = !initialised_       ? "the service is not initialised"
                      : placement.empty() ? "no placement id"
                      : failLoad          ? "no fill"
                                          : nullptr;
    if (why) {
        Post([placement, why](AdvertListener& l) { l.OnLoadFailed(placement, why); });
        return;
    }
    loaded_.insert(placement);
    Post([placement](AdvertListener& l) { l.OnLoaded(placement); });
}

void LocalAdvertService::Show(const std::string& placement) {
    const char* why = playing()            ? "another advert is showing"
                      : !loaded(placement) ? "the placement is not loaded"
                      : failShow           ? "the video could not play"
                                           : nullptr;
    // A refused Show leaves the placement loaded, so it can be tried again.
    if (why) {
        Post([placement, why](AdvertListener& l) { l.OnShowFailed(placement, why); });
        return;
    }
    loaded_.erase(placement);  // a loaded advert shows once
    playing_ = placement;
    watched_ = 0.f;
    Post([placement](AdvertListener& l) { l.OnShowStarted(placement); });
}

void LocalAdvertService::Forget(const AdvertListener* listener) {
    // A listener that has since been replaced must not wipe the reports of its successor.
    if (listener != listener_) return;
    listener_ = nullptr;
    reports_.Clear();
}

void LocalAdvertService::Deliver(float dt) {
    // Time is added before the reports run, so a video started by a report gets none of this
    // frame's time.
    if (playing()) watched_ += std::max(dt, 0.f);
    reports_.DeliverTo(listener_);
}

float LocalAdvertService::secondsLeft() const {
    return playing() ? std::max(videoSeconds - watched_, 0.f) : 0.f;
}

void LocalAdvertService::Close() {
    if (!playing()) return;
    // Both values are taken before playing_ is cleared, because finished() is false once nothing
    // plays. A 5 second video closed after 3 has 2 left and reports Skipped.
    const std::string placement = playing_;
    const AdvertCompletion state = finished() ? AdvertCompletion::Completed : AdvertCompletion::Skipped;
    playing_.clear();
    Post([placement, state](AdvertListener& l) { l.OnShowCompleted(placement, state); });
}

void LocalAdvertService::Click() {
    if (!playing()) return;
    Post([placement = playing_](AdvertListener& l) { l.OnShowClicked(placement); });
}

void LocalAdvertService::Finish() {
    if (!playing()) return;
    watched_ = videoSeconds;
    Close();
}

}  // namespace sa
