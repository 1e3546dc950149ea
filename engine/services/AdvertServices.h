#pragma once
#include <memory>

#include "engine/services/AdvertService.h"

namespace sa {

class LocalAdvertService;

// The process's advertising service: the platform's when the front end sets one, the local stand-in
// otherwise.
class AdvertServices {
  public:
    static AdvertService& Get();
    static void Set(std::unique_ptr<AdvertService> service);
    // The stand-in, when it is the service in use.
    static LocalAdvertService* Local();
    // Back to a fresh stand-in (tests).
    static void Reset();
};

}  // namespace sa
