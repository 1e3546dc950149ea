#pragma once
#include <cstdint>
#include <limits>
#include <string>

#include "engine/util/Vec3.h"
#include "game/core/economy/PlayerEconomy.h"
#include "game/core/store/Key.h"

namespace game {

// The stored values of the corporations and the popularity ranking; corporation keys end in the
// corporation's id.
class CorporationKeys {
    static constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();

  public:
    // Where an owned corporation's building stands, its title, and the plot it was built on.
    static inline const KeyFamily<sa::Vec3> kPosition{"corp_pos_", "", sa::Vec3{0.f, 0.f, 0.f}};
    static inline const KeyFamily<std::string> kTitle{"corp_title_", "", ""};
    static inline const KeyFamily<std::string> kSlot{"corp_slot_id_", "", ""};
    // The price paid; the popularity upgrade's price grows from it.
    static inline const KeyFamily<std::int32_t> kPurchasedPrice{"corp_purchased_price_id_", "", 1, 0, kIntMax};
    // The digits of the offer's description at purchase; kept for the record, read by no rule.
    static inline const KeyFamily<std::string> kCommissionText{"corp_commission_id_", "", ""};
    // Upgrade levels: the commission rises by 4 a step (0, 4, ...), the popularity share by 2 (1, 3, 5).
    static inline const KeyFamily<std::int32_t> kCommissionLevel{"corp_commission_plus_upgrade_", "", 0, 0,
                                                                  kIntMax};
    static inline const KeyFamily<std::int32_t> kPopularityLevel{"corp_popularity_plus_upgrade_", "", 1, 1, 5};

    // Corporations bought (the offers' increase key).
    static inline const Key<std::int32_t> kBought{"prop_corporation_bought", 0, 0, kIntMax};
    // The revenue pot: commissions wait here until withdrawn; it never holds more than a balance may.
    static inline const Key<std::int32_t> kRevenue{"prop_commision_revenue", 0, 0, PlayerEconomy::kMoneyCap};

    // A ranking row's popularity: "company_" + company id + "popularity"; the row's field gives the default.
    static inline const KeyFamily<std::int32_t> kCompanyPopularity{"company_", "popularity", 10000, 0, kIntMax};
};

}  // namespace game
