#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace scenes {

// The economy of a run at one game minute: balances, progress, and the money in and out so far.
struct EconomySample {
    int minute = 0;
    std::int64_t money = 0;
    std::int64_t level = 0;
    std::int64_t popularity = 0;
    std::int64_t asteroids = 0, planets = 0, galaxies = 0;  // discovered so far
    std::int64_t incomeSales = 0;  // what the sales of discoveries brought
    std::int64_t incomeOther = 0;  // every other earning: bubbles, missions, tables' own sales, services
    std::int64_t spendDepartments = 0, spendSlots = 0, spendTables = 0, spendUpgrades = 0;

    static std::string CsvHeader();
    std::string CsvRow() const;
};

}  // namespace scenes
