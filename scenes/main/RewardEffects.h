#pragma once
#include "game/core/economy/IRewardEffects.h"

namespace scenes {

// The economy's rewards on the effects canvas: each stream goes to the scene's one effect of its kind,
// and bubbles are made from their templates.
class RewardEffects final : public game::IRewardEffects {
  public:
    void MoneyEffect(sa::Vec3 screenPos, int count) override;
    void XPEffect(sa::Vec3 screenPos, int count) override;
    void PopularityEffect(sa::Vec3 screenPos, int count) override;
    void CryptoEffect(sa::Vec3 screenPos, int count) override;
    void RefreshXPLabel(const std::string& text) override;
    sa::GameObject* MakeBubble(const std::string& assetName, sa::GameObject& parent, int worth) override;
};

}  // namespace scenes
