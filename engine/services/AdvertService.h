#pragma once
#include <string>

#include "engine/services/AdvertListener.h"

namespace sa {

// The platform's advertising service: loads and shows adverts by placement id and reports the outcome
// to one listener. The listener must outlive the service's reports (or call Init again with another).
class AdvertService {
public:
    virtual ~AdvertService() = default;

    virtual void Init(const std::string& gameId, AdvertListener* listener, bool testMode = false) = 0;
    virtual void Load(const std::string& placement) = 0;
    virtual void Show(const std::string& placement) = 0;
};

}  // namespace sa
