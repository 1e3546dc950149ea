/*
 * Turns one economy sample into CSV text, with a header line and a matching row, neither ending in
 * a line break.
 */
#include "scenes/autoplay/EconomySample.h"

namespace scenes {

std::string EconomySample::CsvHeader() {
    return "minute,money,level,popularity,asteroids,planets,galaxies,income_sales,income_other,"
           "spend_departments,spend_slots,spend_tables,spend_upgrades";
}

// Values follow the header's column order: minute first, then twelve numbers, so a new column must
// go into both at the same place.
std::string EconomySample::CsvRow() const {
    std::string row = std::to_string(minute);
    for (std::int64_t v : {money, level, popularity, asteroids, planets, galaxies, incomeSales, incomeOther,
                           spendDepartments, spendSlots, spendTables, spendUpgrades})
        row += "," + std::to_string(v);
    return row;
}

}  // namespace scenes
