#pragma once
#include "engine/core/Component.h"
#include "game/core/economy/PlayerEconomy.h"
#include "game/core/stats/NumberFormats.h"

namespace game {

// The player's facade: every store operation (PlayerStore) and every balance operation (PlayerEconomy)
// is a static member reached as Player::Name. Records kept by higher subsystems (discoveries,
// missions, tables per kind, department moves) are reached through their own classes, so the store
// needs none of them. The scene holds one Player component, which counts taps
// and runs the short pause that keeps the upgrade dialog shut right after a bubble was collected.
class Player : public sa::Component, public PlayerEconomy {
  public:
    static Player* GetPlayer();

    // The "k"/"M" and grouped number formats.
    static std::string FormatNumber(std::int64_t n) { return NumberFormats::FormatNumber(n); }
    static std::string FormatStringNumbers(std::string_view text) {
        return NumberFormats::FormatStringNumbers(text);
    }

    // Set while the pause runs (its counter at most half a second); a collected bubble restarts it by
    // setting the counter to 0.
    static inline bool SIGNAL_PAUSE_UPGRADES = false;
    static inline float SIGNAL_PAUSE_UPGRADES_COUNTER = 0.f;

    static constexpr float kPauseUpgradesSeconds = 0.5f;

  protected:
    void Update(float dt) override;

  private:
    static void CheckClickMissions();
};

}  // namespace game
