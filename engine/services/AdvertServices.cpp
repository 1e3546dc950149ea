/*
 * Keeps the process's one advertising service in a function-local static. Replacing it destroys
 * the old service, so a reference from Get must not be held across Set or Reset.
 */
#include "engine/services/AdvertServices.h"

#include "engine/services/LocalAdvertService.h"

namespace sa {

namespace {

std::unique_ptr<AdvertService>& Slot() {
    static std::unique_ptr<AdvertService> service;
    return service;
}

}  // namespace

AdvertService& AdvertServices::Get() {
    auto& slot = Slot();
    // Also refills the slot after Set was given null.
    if (!slot) slot = std::make_unique<LocalAdvertService>();
    return *slot;
}

void AdvertServices::Set(std::unique_ptr<AdvertService> service) {
    Slot() = std::move(service);
}

LocalAdvertService* AdvertServices::Local() {
    return dynamic_cast<LocalAdvertService*>(&Get());
}

void AdvertServices::Reset() {
    Slot() = std::make_unique<LocalAdvertService>();
}

}  // namespace sa
