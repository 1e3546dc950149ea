#pragma once
#include <string>

#include "engine/services/AdvertCompletion.h"

namespace sa {

// What an advertising service reports. Every report arrives on the main thread, between frames (the
// world's Services phase), never from inside Init, Load or Show.
class AdvertListener {
  public:
    virtual ~AdvertListener() = default;

    virtual void OnInitComplete() {}
    virtual void OnInitFailed(const std::string& /*message*/) {}
    virtual void OnLoaded(const std::string& /*placement*/) {}
    virtual void OnLoadFailed(const std::string& /*placement*/, const std::string& /*message*/) {}
    virtual void OnShowStarted(const std::string& /*placement*/) {}
    virtual void OnShowClicked(const std::string& /*placement*/) {}
    virtual void OnShowFailed(const std::string& /*placement*/, const std::string& /*message*/) {}
    virtual void OnShowCompleted(const std::string& /*placement*/, AdvertCompletion /*state*/) {}
};

}  // namespace sa
