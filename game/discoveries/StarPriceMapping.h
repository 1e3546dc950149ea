#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace game {

// The price list of counted discoveries: money per discovery under each count key, and the mission a
// sale of that key signals.
class StarPriceMapping : public sa::Component {
  public:
    struct PriceMap {
        std::string type;  // a count key such as "planet_class_2"
        int price = 0;
        std::string missionId;  // empty: the sale signals nothing
    };

    // Every count key that can be sold, prices rising toward class 0 (the best).
    std::vector<PriceMap> prices = DefaultPrices();

    static inline StarPriceMapping* reference = nullptr;
    static StarPriceMapping* GetStarPriceMapping();

    StarPriceMapping();
    ~StarPriceMapping() override;

    // The first entry for `t`; fail with "Price not found" when there is none.
    int GetPriceByType(std::string_view t) const;
    const std::string& GetMissionIdByType(std::string_view t) const;

    static const std::vector<PriceMap>& DefaultPrices();
    // The scene's list, or the default one when the scene has none.
    static const PriceMap& Lookup(std::string_view t);

  private:
    static const PriceMap& Find(const std::vector<PriceMap>& list, std::string_view t);
};

}  // namespace game
