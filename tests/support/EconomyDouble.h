#pragma once
// Records what the economy shows, in place of the scene's pop-ups, effects and buy sound. Each
// function left empty does nothing; bind the double in the world the test runs.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "game/core/economy/IBuySound.h"
#include "game/core/economy/IEconomyMessages.h"
#include "game/core/economy/IRewardEffects.h"

namespace test_support {

struct EconomyDouble final : game::IEconomyMessages, game::IRewardEffects, game::IBuySound {
    using Effect = std::function<void(sa::Vec3 screenPos, int count)>;
    std::function<void(const std::string&)> showWarning, showSuccess, refreshXPLabel;
    std::function<void(int)> showLevelUp;
    Effect moneyEffect, xpEffect, popularityEffect, cryptoEffect;
    std::function<void()> playBuySound;
    std::function<sa::GameObject*(const std::string&, sa::GameObject&, int)> makeBubble;

    void ShowWarning(const std::string& t) override { Call(showWarning, t); }
    void ShowSuccess(const std::string& t) override { Call(showSuccess, t); }
    void ShowLevelUp(int level) override { Call(showLevelUp, level); }
    void MoneyEffect(sa::Vec3 p, int n) override { Call(moneyEffect, p, n); }
    void XPEffect(sa::Vec3 p, int n) override { Call(xpEffect, p, n); }
    void PopularityEffect(sa::Vec3 p, int n) override { Call(popularityEffect, p, n); }
    void CryptoEffect(sa::Vec3 p, int n) override { Call(cryptoEffect, p, n); }
    void RefreshXPLabel(const std::string& t) override { Call(refreshXPLabel, t); }
    void PlayBuySound() override { Call(playBuySound); }
    sa::GameObject* MakeBubble(const std::string& asset, sa::GameObject& parent, int worth) override {
        return makeBubble ? makeBubble(asset, parent, worth) : nullptr;
    }

  private:
    template <typename F, typename... A>
    static void Call(const F& f, A&&... a) {
        if (f) f(std::forward<A>(a)...);
    }
};

// Binds `d` (a new double when null) for all three economy services in `world`; returns it.
inline std::shared_ptr<EconomyDouble> BindEconomy(sa::World& world, std::shared_ptr<EconomyDouble> d = nullptr) {
    if (!d) d = std::make_shared<EconomyDouble>();
    world.services().Bind<game::IEconomyMessages>(d);
    world.services().Bind<game::IRewardEffects>(d);
    world.services().Bind<game::IBuySound>(d);
    return d;
}

}  // namespace test_support
