#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/util/Vec2.h"
#include "engine/util/Vec3.h"
#include "game/core/store/PlayerStore.h"

namespace sa {
class InputField;
}

namespace game {

// The balances half of the Player facade (Player inherits these statics): money, crypto-coins,
// experience and level, popularity, purchases with their warnings, reward calls, bubbles and the agency
// name. Gains of money and experience are summed by MoneyMiddleware and XPMiddleware and committed at
// most once a second; spending is immediate.
class PlayerEconomy : public PlayerStore {
  public:
    using PlayerStore::UnlockItem;
    using Callback = std::function<void()>;

    // The highest balance a money commit leaves: the integer maximum less 100.
    static constexpr std::int32_t kMoneyCap = 2147483547;

    // Money. The balance is signed: with "NegativeFunds" a purchase may take it below zero.
    static std::int32_t GetMoney();
    static void SetMoney(std::int32_t value);
    static void AddMoney(std::int64_t amount);
    static void AddMoneyPrivate(std::int64_t amount);
    static void SubMoney(std::int32_t amount);
    static void Transaction(std::int32_t price, const Callback& onSuccess, const Callback& onFailed);
    // The daily step: a balance below zero pays "prop_interest_daily".
    static void CheckAndDecreaseInterest();
    static bool UnlockItem(std::string_view id, std::int32_t price);
    static std::int32_t ClampRevenueMaxInt(std::int32_t current, std::int64_t amount);
    // The sum stored is held at the integer maximum; the read takes the key's own default.
    static void AddIntClamped(const Key<std::int32_t>& key, std::int64_t amount);

    // Crypto-coins.
    static std::int32_t GetBitcoin();
    static void DecreaseBitcoin(std::int32_t amount);
    static void AddBitcoin(sa::Vec3 pos, std::int32_t amount, bool particles, bool automatic);

    // Experience and level.
    static std::int32_t GetXP();
    static std::int32_t GetLevel();
    static std::int32_t GetTargetXP(std::int32_t level);
    static void AddtXP(std::int32_t amount, sa::Vec3 pos, bool automaticParticle, bool useParticle);
    static void IncreaseXP(std::int64_t amount, sa::Vec3 pos);
    static void SetXP(std::int32_t value, sa::Vec3 pos);
    static void AddLevel();
    static void SetLevel(std::int32_t value);
    static void SaveFormattedXP();
    static std::string GetFormattedXPandTargetXP();
    static std::int32_t GetLevelFromMiddleware();

    // Popularity (no accumulator: changes at once).
    static std::int32_t GetPopularity();
    static void AddtPopularity(std::int32_t amount, sa::Vec3 pos, bool addPopularityToBalance,
                               bool automaticParticle, bool useParticle);
    static void AddPopularityToPlayer(std::int32_t amount);
    static void SubPopularityFromPlayer(std::int32_t amount);
    static void TransactionPopularity(std::int32_t popPrice, const Callback& onSuccess,
                                      const Callback& onFailed);

    // Messages.
    static void Warn(std::string_view text);
    static void WarnNotEnough();
    static void ShowSuccess(std::string_view text);

    // Rewards with their effects.
    static void AddtMoney(std::int32_t amount, sa::Vec3 pos, bool addMoneyToBalance, bool automaticParticle);
    static bool IsParticlesEnabled();
    // A table carries at most one bubble of each kind; `pos` and `radius` do not move it. Each kind
    // has its place above the table, in world units from the table's centre; bubbles answer taps
    // within kBubbleHitRadius (more than their art), so the places are that far apart and clear of
    // the centre.
    static constexpr float kBubbleHitRadius = 0.7f;
    static constexpr sa::Vec2 kMoneyBubbleAt{-1.45f, 0.75f};
    static constexpr sa::Vec2 kPopularityBubbleAt{0.f, 0.85f};
    static constexpr sa::Vec2 kXPBubbleAt{1.45f, 0.75f};
    static constexpr float kBubbleZ = -10.f;
    static void SpawnMoney(sa::Vec2 pos, float radius, std::int32_t value, sa::GameObject& parent);
    static void SpawnXP(sa::Vec2 pos, float radius, std::int32_t value, sa::GameObject& parent);
    static void SpawnPopularity(sa::Vec2 pos, float radius, std::int32_t value, sa::GameObject& parent);

    // Agency name: letters and digits only.
    static void SaveAgencyName(std::string_view name);
    static std::string GetAgencyName();
    static void SetAgencyName(std::string_view str);
    static void SetAgencyName(const sa::InputField& field);

  private:
    static void Spawn(const char* assetName, sa::Vec2 offset, std::int32_t value, sa::GameObject& parent);
};

}  // namespace game
