#pragma once
#include <string>

#include "engine/util/Vec3.h"

namespace sa {
class GameObject;
}

namespace game {

// What rewards look like: icons flying from a screen point to their counters, the experience label
// and the bubbles on tables. Effects only show: they never change a balance (the gain is already on its
// way through the accumulators).
class IRewardEffects {
  public:
    virtual ~IRewardEffects() = default;
    // `count` coins from `screenPos`; each effect pauses its balance label's live refresh until its
    // last coin has arrived.
    virtual void MoneyEffect(sa::Vec3 screenPos, int count) = 0;
    virtual void XPEffect(sa::Vec3 screenPos, int count) = 0;
    virtual void PopularityEffect(sa::Vec3 screenPos, int count) = 0;
    virtual void CryptoEffect(sa::Vec3 screenPos, int count) = 0;
    // Shows "xp/target" on the experience label.
    virtual void RefreshXPLabel(const std::string& text) = 0;
    // Makes the bubble asset `assetName` under `parent` with its worth set; nullptr when it cannot.
    // The economy names and places it.
    virtual sa::GameObject* MakeBubble(const std::string& assetName, sa::GameObject& parent, int worth) = 0;
};

}  // namespace game
