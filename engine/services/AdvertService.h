#pragma once
#include <string>

#include "engine/services/AdvertListener.h"

namespace sa {

// The platform's advertising service: loads and shows adverts by placement id and reports the outcome
// to one listener. Reports are queued and handed over by Deliver, which the world runs once a frame in
// its Services phase, so a listener never hears back from inside its own Init, Load or Show.
class AdvertService {
  public:
    virtual ~AdvertService() = default;

    virtual void Init(const std::string& gameId, AdvertListener* listener, bool testMode = false) = 0;
    virtual void Load(const std::string& placement) = 0;
    virtual void Show(const std::string& placement) = 0;

    // Stops reports to `listener` (it is going away); reports still queued for it are dropped.
    virtual void Forget(const AdvertListener* listener) = 0;
    // Hands the queued reports to the listener; `dt` is the frame time.
    virtual void Deliver(float dt) = 0;
};

}  // namespace sa
