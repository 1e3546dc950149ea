#pragma once
#include <string>

namespace game {

// Told the id after a stored flag is unlocked, so an object hidden once its item is unlocked can go at
// once instead of at its own next check.
class IUnlockListener {
  public:
    virtual ~IUnlockListener() = default;
    virtual void OnItemUnlocked(const std::string& id) = 0;
};

}  // namespace game
