#pragma once
#include <string>

#include "engine/util/Json.h"

namespace game {

// One mission: a one-time goal that waits for an item id and pays money and experience.
class Mission {
  public:
    static constexpr const char* KEY_COLLECT_STAR = "CollectStar";
    static constexpr const char* KEY_COLLECT_MINERIO = "CollectMinerio";
    static constexpr const char* KEY_WAIT_FOR_ITEM = "WaitForItem";

    int amountEntities = -1;
    int moneyReward = 0;
    int xpReward = 0;
    std::string entityType;
    std::string id;
    std::string title;
    std::string description;
    std::string questType = KEY_WAIT_FOR_ITEM;
    std::string waitForItemID;
    int level = 1;

    Mission() = default;
    // Every field by name; the numbers as 32-bit integers. Missing fields keep their defaults.
    explicit Mission(const sa::Json::Value& json);

    // The stored form; its compact text is compared at each start to find changed records, so the
    // field order is fixed.
    sa::Json::Value GetJSON() const;
    std::string GetJSONText() const;

    // The two main missions carry "Main" in their ids.
    bool IsMain() const;

    bool operator==(const Mission&) const = default;
};

}  // namespace game
