#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

// On a screen that forbids (locked) or allows the bonus moment while it shows: every frame it sets the
// bonus flag so; switched off, it locks the flag or frees it (lockedOnDisable). One screen at a time
// holds it: two shown at once are reported every frame.
class LockBonus : public sa::Component {
  public:
    static constexpr const char* kTwoLocks = "<color=red>Cannot't have more than one LockBonus activated.</color>";

    bool locked = false;
    bool lockedOnDisable = true;
    std::string currentValue;  // "locked" or "unlocked", after the flag

    // Every started lock that still exists.
    static std::vector<LockBonus*> lockBonus();

  protected:
    void Start() override;
    void Update(float dt) override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    static inline std::vector<sa::Handle<LockBonus>> list_;
};

}  // namespace game
