#pragma once
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/util/Vec3.h"

namespace game {

// What the economy shows rather than computes. The scene assembly connects these to its pop-ups,
// labels and effects; while one is empty the economy logs instead. Effects only show: a hook must
// never change a balance (the gain is already on its way through the accumulators).
struct EconomyHooks {
    // The object tagged "NotEnoughWarn": set its first child's label to `labelText` and fire "Open".
    static inline std::function<void(const std::string& labelText)> showWarning;
    // The centre-screen success label: activate it and show `text`.
    static inline std::function<void(const std::string& text)> showSuccess;
    // The level-up panel: show it with `level` in its "XPIcon/Level" label.
    static inline std::function<void(int level)> showLevelUp;

    // Reward effects from a screen point with a number of coins: each switches its balance label's live
    // refresh off and back on when its last coin has arrived.
    using Effect = std::function<void(sa::Vec3 screenPos, int count)>;
    static inline Effect moneyEffect;
    static inline Effect xpEffect;
    static inline Effect popularityEffect;
    static inline Effect cryptoEffect;
    // Shows "xp/target" on the experience label.
    static inline std::function<void(const std::string& text)> refreshXPLabel;
    // Plays the buy sound unless it is already playing.
    static inline std::function<void()> playBuySound;

    // Makes the bubble asset `assetName` under `parent` (loading it on first use) with its worth set;
    // nullptr when it cannot. The economy names and places it.
    static inline std::function<sa::GameObject*(const std::string& assetName, sa::GameObject& parent,
                                                int worth)>
        makeBubble;

    static void Reset() {
        showWarning = {};
        showSuccess = {};
        showLevelUp = {};
        moneyEffect = {};
        xpEffect = {};
        popularityEffect = {};
        cryptoEffect = {};
        refreshXPLabel = {};
        playBuySound = {};
        makeBubble = {};
    }
};

}  // namespace game
