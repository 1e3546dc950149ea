#pragma once
#include <set>
#include <string>

#include "engine/services/AdvertReports.h"
#include "engine/services/AdvertService.h"

namespace sa {

// The advertising service on a machine without one: a "video" is a countdown that a panel shows
// (the panel polls playing() and secondsLeft() and calls Close and Click). Closed after the countdown
// it reports completed, before it skipped. Tests decide the other outcomes through the fail switches.
class LocalAdvertService : public AdvertService {
  public:
    void Init(const std::string& gameId, AdvertListener* listener, bool testMode = false) override;
    void Load(const std::string& placement) override;
    void Show(const std::string& placement) override;
    void Forget(const AdvertListener* listener) override;
    void Deliver(float dt) override;

    // The video on screen.
    bool playing() const { return !playing_.empty(); }
    const std::string& playingPlacement() const { return playing_; }
    float secondsLeft() const;
    bool finished() const { return playing() && secondsLeft() <= 0.f; }
    void Close();
    void Click();
    // Test shortcuts: close the video after its countdown, or at once.
    void Finish();
    void Skip() { Close(); }

    bool initialised() const { return initialised_; }
    bool loaded(const std::string& placement) const { return loaded_.count(placement) > 0; }
    bool testMode() const { return testMode_; }
    size_t pendingReports() const { return reports_.size(); }

    // Seconds a video lasts.
    float videoSeconds = 5.f;
    // Outcomes a real service meets now and then.
    bool failInit = false;
    bool failLoad = false;
    bool failShow = false;

  private:
    void Post(AdvertReports::Report report) { reports_.Post(std::move(report)); }

    AdvertListener* listener_ = nullptr;
    AdvertReports reports_;
    bool initialised_ = false;
    bool testMode_ = false;
    std::set<std::string> loaded_;
    std::string playing_;
    float watched_ = 0.f;
};

}  // namespace sa
