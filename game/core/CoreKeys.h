#pragma once
#include <cstdint>
#include <limits>
#include <string>

#include "game/core/store/Key.h"

namespace game {

// The stored values of the game core: the store's own, the balances, the statistics totals, the
// calendar and the language.
class CoreKeys {
    static constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();
    static constexpr std::int64_t kLongMax = std::numeric_limits<std::int64_t>::max();
    static constexpr float kFloatMax = std::numeric_limits<float>::max();

  public:
    // Start-up.
    static inline const Key<std::string> kVersion{"prop_version", ""};
    static inline const Key<bool> kFirstTime{"prop_first_time", true};
    // Unlock flag of the accessibility setting for calmer motion: no camera shake, no flying reward icons
    // (the amounts land at once), no pop-in bounce.
    static constexpr const char* kReducedMotion = "prop_setting_reduced_motion";
    // The name of the copy an import kept of the save it replaced, until the player has been told.
    static inline const Key<std::string> kImportedKeptAs{"prop_imported_kept_as", ""};

    // Balances. Money and crypto-coins may go below zero (negative funds, coins spent unchecked).
    static inline const Key<std::int32_t> kMoney{"prop_money", 0};
    static inline const Key<std::int32_t> kCryptocurrency{"prop_cryptocurrency", 0};
    static inline const Key<std::int32_t> kXP{"prop_xp", 0, 0, kIntMax};
    static inline const Key<std::int32_t> kLevel{"prop_level", 1, 1, kIntMax};
    // What a new player's label shows: no experience of the first level's target.
    static inline const Key<std::string> kFormattedXP{"prop_formatted_xp", "0/2"};
    static inline const Key<std::int32_t> kPopularity{"prop_popularity", 10000, 0, kIntMax};
    // A negative interest would pay the player for being in debt.
    static inline const Key<std::int32_t> kInterestDaily{"prop_interest_daily", 7, 0, kIntMax};
    static inline const Key<std::string> kAgencyName{"prop_agency_name", ""};
    static inline const Key<std::int32_t> kTotalClicks{"prop_total_clicks", 0};

    // Running totals. The long ones saturate, so a negative one can only be damage.
    static inline const Key<std::int64_t> kTotalEarned{"stats_total_earned", 0, 0, kLongMax};
    static inline const Key<std::int64_t> kTotalSpend{"stats_total_spend", 0, 0, kLongMax};
    static inline const Key<std::int64_t> kTotalCryptocurrency{"stats_total_cryptocurrency", 0, 0, kLongMax};
    static inline const Key<std::int32_t> kTotalXP{"stats_total_xp", 0};
    // Missions: the catalogue's size (absent until the catalogue is first written) and those completed.
    static inline const Key<std::int32_t> kMissionAmount{"prop_mission_amount", -1};
    static inline const Key<std::int32_t> kTotalMissionsCompleted{"stats_total_missions_completed", 0};

    // Calendar: a new game starts on 3 January 1965 unless its scene sets another date.
    static inline const Key<std::int32_t> kDay{"prop_day", 3, 1, 31};
    static inline const Key<std::int32_t> kMonth{"prop_month", 1, 1, 12};
    static inline const Key<std::int32_t> kYear{"prop_year", 1965};
    static inline const Key<float> kMasterCount{"prop_master_count", 0.f, 0.f, kFloatMax};
    static inline const Key<float> kPlayCounter{"prop_pcounter", 0.f, 0.f, kFloatMax};
    static inline const Key<std::int32_t> kTimestamp{"prop_timestamp", 0, 0, kIntMax};
    static inline const Key<std::int32_t> kDaysThisWeek{"last_days_size", 0};

    // The language chosen last (plain store).
    static inline const Key<std::string> kCurrentLang{"current+lang", "Undefined"};
};

}  // namespace game
