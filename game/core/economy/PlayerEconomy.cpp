/*
 * Computes and stores the player's balances and reports changes to goals, pop-ups, sounds and
 * reward effects. Money and experience gains go to an accumulator when the scene has one and come
 * back later through AddMoneyPrivate or IncreaseXP; without one they are committed at once.
 * Crypto-coins, popularity and spending change the store directly. The functions are static and
 * share the store, so the order of writes matters, above all during a level-up. Pop-ups, sounds
 * and effects are services of a world and may be absent, so their lookups are checked before use.
 */
#include "game/core/economy/PlayerEconomy.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/ui/InputField.h"
#include "engine/util/FloatMath.h"
#include "engine/core/World.h"
#include "game/core/economy/IBuySound.h"
#include "game/core/economy/IEconomyMessages.h"
#include "game/core/economy/IRewardEffects.h"
#include "game/core/economy/MoneyMiddleware.h"
#include "game/core/economy/PlayerStatusProviderMiddleware.h"
#include "game/core/economy/XPMiddleware.h"
#include "game/core/translation/Translation.h"
#include "game/core/signals/MissionSignal.h"
#include "game/core/CoreKeys.h"

namespace game {

namespace {

constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();

// With `clamp` the count is held to 0..`most`, so 250 coins with a limit of 10 show 10 and a
// negative amount shows none. Without it the amount passes through unchanged.
std::int32_t EffectCount(std::int32_t amount, bool clamp, std::int32_t most) {
    return clamp ? std::clamp(amount, 0, most) : amount;
}

// The sum kept by the clamped adds: anything past the integer maximum stores the maximum.
std::int32_t ClampedSum(std::int32_t current, std::int64_t amount) {
    const std::int64_t sum = sa::FloatMath::SaturatingAdd64(current, amount);
    if (sum > kIntMax - 1) return kIntMax;
    return sa::FloatMath::SaturateToInt32(sum);
}

// Logs what a pop-up or bubble would have shown when no service is there to show it.
void Unhooked(const char* what, const std::string& detail) {
    sa::Log::Info(std::string("<color=yellow>") + what + "</color> " + detail);
}

}  // namespace

// ---- Money ----

std::int32_t PlayerEconomy::GetMoney() {
    return Get(CoreKeys::kMoney);
}

void PlayerEconomy::SetMoney(std::int32_t value) {
    Set(CoreKeys::kMoney, value);
    // The goals are judged on the balance read back from the store, not on the argument.
    const std::int32_t m = GetMoney();
    struct Milestone {
        std::int32_t money;
        const char* id;
    };
    static constexpr Milestone kMilestones[] = {
        {100000, "reach_100k_money"}, {500000, "reach_500k_money"}, {1000000, "reach_1mi_money"}};
    // The table must stay in ascending order, because the loop stops at the first amount not
    // reached: 600000 passes the first two and breaks at 1000000. The unlock is skipped once done,
    // but the signal is sent again on each store at or above the amount.
    for (const auto& milestone : kMilestones) {
        if (m < milestone.money) break;
        if (!IsUnlocked(milestone.id)) UnlockItem(milestone.id);
        MissionSignal::TryAndUnlockOne(milestone.id);
    }
}

void PlayerEconomy::AddMoney(std::int64_t amount) {
    if (auto* middleware = MoneyMiddleware::GetMoneyMiddleware()) {
        middleware->Add(amount);
        return;
    }
    // No accumulator in this scene: commit at once rather than lose the gain.
    AddMoneyPrivate(amount);
}

void PlayerEconomy::AddMoneyPrivate(std::int64_t amount) {
    SetMoney(ClampRevenueMaxInt(GetMoney(), amount));
    // The lifetime total is given the whole gain, even when the cap cuts what the balance keeps.
    Increase(CoreKeys::kTotalEarned, amount);
}

void PlayerEconomy::SubMoney(std::int32_t amount) {
    // Saturates rather than wraps: a deep debt must not turn into a fortune.
    SetMoney(sa::FloatMath::SaturateToInt32(std::int64_t{GetMoney()} - amount));
    Increase(CoreKeys::kTotalSpend, amount);
    // Tested on the lifetime total, so many small purchases reach the goal as well as one large
    // one.
    if (Get(CoreKeys::kTotalSpend) >= 2000) MissionSignal::TryAndUnlockOne("spend_2000_money");
}

// Only the stored balance counts, not gains still waiting in the accumulator: with 100 stored and
// 50 waiting, a price of 120 is refused unless "NegativeFunds" is unlocked. A refusal runs
// onFailed before the warning and changes no balance itself.
void PlayerEconomy::Transaction(std::int32_t price, const Callback& onSuccess, const Callback& onFailed) {
    if (GetMoney() < price && !IsUnlocked("NegativeFunds")) {
        if (onFailed) onFailed();
        WarnNotEnough();
        return;
    }
    // Paid before the callback, so onSuccess already sees the reduced balance.
    SubMoney(price);
    if (onSuccess) onSuccess();
    if (auto* sound = sa::World::CurrentService<IBuySound>()) sound->PlayBuySound();
}

void PlayerEconomy::CheckAndDecreaseInterest() {
    const std::int32_t money = GetMoney();
    if (money >= 0) return;
    // Uses SetMoney rather than SubMoney, so interest does not count towards the total spent. A
    // balance of -500 with an interest of 20 becomes -520.
    SetMoney(sa::FloatMath::SaturateToInt32(std::int64_t{money} - Get(CoreKeys::kInterestDaily)));
}

// A refusal returns false with no warning, unlike Transaction. The inner call with the id alone is
// the PlayerStore overload, which takes no payment.
bool PlayerEconomy::UnlockItem(std::string_view id, std::int32_t price) {
    if (GetMoney() < price && !IsUnlocked("NegativeFunds")) return false;
    UnlockItem(id);
    SubMoney(price);
    return true;
}

std::int32_t PlayerEconomy::ClampRevenueMaxInt(std::int32_t current, std::int64_t amount) {
    const std::int64_t sum = sa::FloatMath::SaturatingAdd64(current, amount);
    // The cap is decided on the sum as a 32-bit float, so every sum from 2147483584 up rounds past the
    // limit and is held just under the integer maximum.
    const float asFloat = static_cast<float>(sum);
    // For example, 2147483000 plus a gain of 1000 is 2147484000, which is stored as kMoneyCap,
    // 2147483547.
    if (sum > 0 && asFloat > 2147483520.f) return kMoneyCap;
    // A debt is held at the integer minimum rather than counted as the cap.
    return sa::FloatMath::SaturateToInt32(sum);
}

void PlayerEconomy::AddIntClamped(const Key<std::int32_t>& key, std::int64_t amount) {
    Set(key, ClampedSum(Get(key), amount));
}

// ---- Crypto-coins ----

std::int32_t PlayerEconomy::GetBitcoin() {
    return Get(CoreKeys::kCryptocurrency);
}

void PlayerEconomy::DecreaseBitcoin(std::int32_t amount) {
    // Not floored at zero, unlike popularity: taking 5 from 3 stores -2.
    Set(CoreKeys::kCryptocurrency, sa::FloatMath::SaturateToInt32(std::int64_t{GetBitcoin()} - amount));
}

void PlayerEconomy::AddBitcoin(sa::Vec3 pos, std::int32_t amount, bool particles, bool automatic) {
    AddIntClamped(CoreKeys::kCryptocurrency, amount);
    Increase(CoreKeys::kTotalCryptocurrency, std::int64_t{amount});
    // The goal follows the lifetime total, so spending coins does not set it back.
    if (Get(CoreKeys::kTotalCryptocurrency) > 9) MissionSignal::TryAndUnlockOne("get_10_crypto");
    if (particles && IsParticlesEnabled())
        if (auto* effects = sa::World::CurrentService<IRewardEffects>())
            effects->CryptoEffect(pos, EffectCount(amount, automatic, 10));
}

// ---- Experience and level ----

std::int32_t PlayerEconomy::GetXP() {
    return Get(CoreKeys::kXP);
}

std::int32_t PlayerEconomy::GetLevel() {
    return Get(CoreKeys::kLevel);
}

// The target is the level cubed, but at least 2: level 1 gives 1 and is raised to 2, level 2 gives
// 8.
std::int32_t PlayerEconomy::GetTargetXP(std::int32_t level) {
    const float cube = sa::FloatMath::Pow(static_cast<float>(level), 3.f);
    return std::max(sa::FloatMath::TruncToIntClamped(cube), 2);
}

void PlayerEconomy::AddtXP(std::int32_t amount, sa::Vec3 pos, bool automaticParticle, bool useParticle) {
    // The effect is started before the doubling below, so its coin count follows the amount passed
    // in.
    if (IsParticlesEnabled() && useParticle)
        if (auto* effects = sa::World::CurrentService<IRewardEffects>())
            effects->XPEffect(pos, EffectCount(amount, automaticParticle, 10));
    if (IsUnlocked("GreaterXP")) amount = sa::FloatMath::SaturatingAdd(amount, amount);
    Increase(CoreKeys::kTotalXP, amount);
    if (auto* middleware = XPMiddleware::GetXPMiddleware())
        middleware->Add(amount);
    else
        IncreaseXP(amount, pos);  // no accumulator in this scene: commit at once
    // With an accumulator the gain is still waiting here, so this text shows the stored experience
    // from before it.
    if (auto* effects = sa::World::CurrentService<IRewardEffects>())
        effects->RefreshXPLabel(GetFormattedXPandTargetXP());
}

void PlayerEconomy::IncreaseXP(std::int64_t amount, sa::Vec3 pos) {
    // Summed in 64 bits and then narrowed, so a large commit saturates instead of wrapping to a
    // negative value.
    SetXP(sa::FloatMath::SaturateToInt32(sa::FloatMath::SaturatingAdd64(GetXP(), amount)), pos);
}

// Raises at most one level per call. At level 2 (target 8) a value of 40 moves to level 3 (target
// 27), stores 0 and passes on 40 - 27 = 13. A value of 20 also moves to level 3, but 20 is not
// above 27, so nothing is passed on.
void PlayerEconomy::SetXP(std::int32_t value, sa::Vec3 pos) {
    if (value < GetTargetXP(GetLevel())) {
        Set(CoreKeys::kXP, value);
        SaveFormattedXP();  // the HUD's "xp/target" line must show what the bar shows
        return;
    }
    // The level must rise first, as the next line reads the target of the new level.
    AddLevel();
    const std::int32_t next = GetTargetXP(GetLevel());
    // Cleared before the rest is awarded: without an accumulator AddtXP comes straight back
    // through IncreaseXP, which adds to the stored value.
    Set(CoreKeys::kXP, 0);
    // What is kept is measured against the new level's target and awarded again through the
    // accumulator, where it may level up once more.
    if (value > next) AddtXP(value - next, pos, true, true);
    // SetLevel wrote this text while the old experience was still stored, so it is written again
    // after the reset.
    SaveFormattedXP();
}

void PlayerEconomy::AddLevel() {
    SetLevel(sa::FloatMath::SaturatingAdd(GetLevel(), 1));
    if (auto* messages = sa::World::CurrentService<IEconomyMessages>())
        messages->ShowLevelUp(GetLevel());
    else
        Unhooked("Level up", std::to_string(GetLevel()));
}

void PlayerEconomy::SetLevel(std::int32_t value) {
    Set(CoreKeys::kLevel, value);
    // The target half of the text depends on the level, so both are stored together.
    SaveFormattedXP();
}

void PlayerEconomy::SaveFormattedXP() {
    Set(CoreKeys::kFormattedXP, GetFormattedXPandTargetXP());
}

std::string PlayerEconomy::GetFormattedXPandTargetXP() {
    // At level 2 with 5 experience this gives "5/8".
    return std::to_string(GetXP()) + "/" + std::to_string(GetTargetXP(GetLevel()));
}

// The provider's copy may trail the store until its next Update; without a provider the store is
// read.
std::int32_t PlayerEconomy::GetLevelFromMiddleware() {
    if (auto* middleware = PlayerStatusProviderMiddleware::GetPlayerStatusProviderMiddleware())
        return middleware->level;
    return GetLevel();
}

// ---- Popularity ----

std::int32_t PlayerEconomy::GetPopularity() {
    return Get(CoreKeys::kPopularity);
}

void PlayerEconomy::AddtPopularity(std::int32_t amount, sa::Vec3 pos, bool addPopularityToBalance,
                                   bool automaticParticle, bool useParticle) {
    // The effect does not depend on addPopularityToBalance, so a caller can show it without
    // changing the balance.
    if (IsParticlesEnabled() && useParticle)
        if (auto* effects = sa::World::CurrentService<IRewardEffects>())
            effects->PopularityEffect(pos, EffectCount(amount, automaticParticle, 12));
    if (addPopularityToBalance) AddPopularityToPlayer(amount);
}

void PlayerEconomy::AddPopularityToPlayer(std::int32_t amount) {
    Set(CoreKeys::kPopularity, ClampedSum(GetPopularity(), amount));
}

void PlayerEconomy::SubPopularityFromPlayer(std::int32_t amount) {
    const std::int64_t rest = std::int64_t{GetPopularity()} - amount;
    // Floored at zero: taking 8 from 5 stores 0.
    Set(CoreKeys::kPopularity, sa::FloatMath::SaturateToInt32(std::max<std::int64_t>(rest, 0)));
}

// Follows the same order as Transaction, but "NegativeFunds" gives no credit here.
void PlayerEconomy::TransactionPopularity(std::int32_t popPrice, const Callback& onSuccess,
                                          const Callback& onFailed) {
    if (GetPopularity() < popPrice) {
        if (onFailed) onFailed();
        Warn("Not enough popularity");
        return;
    }
    SubPopularityFromPlayer(popPrice);
    if (onSuccess) onSuccess();
    if (auto* sound = sa::World::CurrentService<IBuySound>()) sound->PlayBuySound();
}

// ---- Messages ----

void PlayerEconomy::Warn(std::string_view text) {
    // The label text starts with a line break, which the log fallback cuts off again with
    // substr(1).
    const std::string label = "\n" + Translation::Translate(text);
    if (auto* messages = sa::World::CurrentService<IEconomyMessages>())
        messages->ShowWarning(label);
    else
        Unhooked("Warning", label.substr(1));
}

void PlayerEconomy::WarnNotEnough() {
    Warn("insufficient agency funds");
}

// Shows the text as given; unlike Warn, it does not translate.
void PlayerEconomy::ShowSuccess(std::string_view text) {
    if (auto* messages = sa::World::CurrentService<IEconomyMessages>())
        messages->ShowSuccess(std::string(text));
    else
        Unhooked("Success", std::string(text));
}

// ---- Rewards ----

void PlayerEconomy::AddtMoney(std::int32_t amount, sa::Vec3 pos, bool addMoneyToBalance,
                              bool automaticParticle) {
    if (IsParticlesEnabled())
        if (auto* effects = sa::World::CurrentService<IRewardEffects>())
            effects->MoneyEffect(pos, EffectCount(amount, automaticParticle, 10));
    // The money goes through AddMoney, so the balance may change later than the effect starts.
    if (addMoneyToBalance) AddMoney(amount);
}

bool PlayerEconomy::IsParticlesEnabled() {
    // Reduced motion wins over the particle setting.
    return IsUnlocked("prop_setting_enable_particles") && !IsUnlocked(CoreKeys::kReducedMotion);
}

void PlayerEconomy::SpawnMoney(sa::Vec2, float, std::int32_t value, sa::GameObject& parent) {
    Spawn("MoneyTouchParticle", kMoneyBubbleAt, value, parent);
}

void PlayerEconomy::SpawnXP(sa::Vec2, float, std::int32_t value, sa::GameObject& parent) {
    Spawn("XPTouchParticle", kXPBubbleAt, value, parent);
}

void PlayerEconomy::SpawnPopularity(sa::Vec2, float, std::int32_t value, sa::GameObject& parent) {
    Spawn("PopTouchParticle", kPopularityBubbleAt, value, parent);
}

void PlayerEconomy::Spawn(const char* assetName, sa::Vec2 offset, std::int32_t value, sa::GameObject& parent) {
    // The asset name marks the kind of bubble. A live child of that name ends the call, and
    // `value` is not added to it; a destroyed child still in the list does not block a new one.
    for (std::size_t i = 0; i < parent.childCount(); ++i) {
        const sa::GameObject* child = parent.child(i);
        if (child && !child->destroyed() && child->name() == assetName) return;
    }
    // Looked up in the parent's own world, where the bubble will live, rather than in the current
    // world.
    auto* effects = parent.world().services().Get<IRewardEffects>();
    if (!effects) {
        Unhooked("Bubble", std::string(assetName) + " worth " + std::to_string(value));
        return;
    }
    sa::GameObject* bubble = effects->MakeBubble(assetName, parent, value);
    if (!bubble) return;
    // The duplicate check above finds the bubble by this name on the next call.
    bubble->SetName(assetName);
    // Whatever the table's own scale, the bubble keeps its size and stands at its world offset, in an
    // arc over the table's top, under the strip of the table above: apart from the others and from
    // the table's centre, where a tap opens it.
    const sa::Vec3 s = parent.transform().lossyScale();
    // A zero scale counts as 1, which avoids dividing by zero.
    const float sx = s.x != 0.f ? s.x : 1.f, sy = s.y != 0.f ? s.y : 1.f;
    bubble->transform().SetLocalScale({1.f / sx, 1.f / sy, 1.f});
    // Under a table scaled by 2, an x offset of 1.45 becomes 0.725 locally, which the parent's
    // scale turns back into 1.45. The depth is not divided.
    bubble->transform().SetLocalPosition({offset.x / sx, offset.y / sy, kBubbleZ});
}

// ---- Agency name ----

void PlayerEconomy::SaveAgencyName(std::string_view name) {
    // Store and cache are written together, since GetAgencyName prefers the cache.
    Set(CoreKeys::kAgencyName, name);
    cachedAgencyName_ = std::string(name);
}

std::string PlayerEconomy::GetAgencyName() {
    // An empty cache means not read yet, so an empty name is read from the store on each call.
    if (cachedAgencyName_.empty()) cachedAgencyName_ = Get(CoreKeys::kAgencyName);
    return cachedAgencyName_;
}

void PlayerEconomy::SetAgencyName(std::string_view str) {
    std::string kept;
    for (const char c : str) {
        // Plain ASCII ranges: "Star 9!" is kept as "Star9", and every byte of an accented letter
        // in UTF-8 is dropped. The result may be empty and is still saved.
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) kept += c;
    }
    SaveAgencyName(kept);
}

void PlayerEconomy::SetAgencyName(const sa::InputField& field) {
    SetAgencyName(field.text());
}

}  // namespace game
