#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// What a sell button of the selling panel does for one type and class: the full records of that class
// are sold first, one per physics step, and the counted discoveries left over after them. Full records
// are part of their class count, so selling the count first would pay for them twice.
class ClassSale {
  public:
    static constexpr const char* kTypes[3] = {"asteroid", "planet", "galaxy"};
    static constexpr int kClasses = 4;

    // Names of the stored full records of a type and class, in catalogue order.
    static std::vector<std::string> FullRecordNames(std::string_view type, int classNum);
    // Money per counted discovery of the count key, "GreaterValuation" included; nullopt when the
    // price list lacks the key.
    static std::optional<std::int64_t> UnitPrice(std::string_view countKey);
    // Counted discoveries of the class that are not full records.
    static std::int32_t CountedOnly(std::string_view type, int classNum);
    // What selling the class would pay.
    static std::int64_t Value(std::string_view type, int classNum);
    static bool HasSomethingToSell(std::string_view type, int classNum);

    // Starts the sale of one class; nothing while a sale of that class still runs.
    static void Sell(std::string_view type, int classNum);
    static bool IsRunning(std::string_view type, int classNum);

    // Every class with something to sell, then every ore in stock.
    static void SellEverything();
    static std::int64_t EverythingValue();
};

}  // namespace game
