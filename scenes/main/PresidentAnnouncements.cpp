/*
 * Ties each upgrade in a small table to one of the president's speeches, so that buying the
 * upgrade starts its announcement. When the scene is built, buy buttons are matched to the table
 * by item code and each match gets a listener; the speech object itself is looked up only at the
 * moment of purchase.
 */
#include <string_view>

#include "engine/core/World.h"
#include "game/agency/bonus/GameUpgradeButton.h"
#include "game/goals/tutorial/SpeechScripts.h"
#include "scenes/main/MainSceneParts.h"

namespace scenes {

namespace {

// The agency upgrades the president grants in person, each with its announcement.
struct Announcement {
    std::string_view itemCode;
    void (game::SpeechScripts::*speech)();
};
constexpr Announcement kAnnouncements[] = {
    {"NegativeFunds", &game::SpeechScripts::UnlockNegativeMoney},
    {"GreaterValuation", &game::SpeechScripts::UnlockGreaterRevenue},
    {"AsteroidMinigameRevenue", &game::SpeechScripts::UnlockGreaterRevenueAsteroidMinigame},
};

// Built after the agency office and the tutorial's scripts.
void BuildPresidentAnnouncements(sa::World& world) {
    // Matching happens once, here, so a button created later gets no announcement.
    for (game::GameUpgradeButton* offer : world.FindObjectsOfType<game::GameUpgradeButton>(true))
        for (const Announcement& a : kAnnouncements)
            if (offer->upgrade.itemCode == a.itemCode)
                offer->eventOnBuy.AddListener([speech = a.speech] {
                    if (game::SpeechScripts* scripts = game::SpeechScripts::GetSpeechScripts()) (scripts->*speech)();
                });
}

const bool kRegistered =
    MainSceneParts::Add({"PresidentAnnouncements", order::kDialog + 2, BuildPresidentAnnouncements});

}  // namespace

}  // namespace scenes
